// The host's links, dialogs, keys and devices.
#include "desktop/devices.h"
#include "desktop/host_fixture.h"
#include "engine/text_field.h"

namespace desktop::test {
namespace {

using engine::Key;
using testing::ElementsAre;
using testing::SizeIs;

class HostTest : public HostFixture {
 protected:
  HostTest() {
    // Set before `startHost`, because the host is built from the settings as they are then.
    settings.copyText = [this](const std::string& text) { clipboard = text; };
    startHost();
  }

  // An answer is noted as the title and the button's index, so "first2" is the third button of the
  // first alert.
  void ask(const std::string& title) {
    platform::services().dialogs->showAlert(
        {title, "?", {"A", "B", "C"}},
        [this, title](std::size_t button) { answers.push_back(title + std::to_string(button)); });
  }

  static engine::View& dialog() { return stage().overlay().child("dialogs/Dialog"); }

  Lines answers;
  std::string clipboard;
};

TEST_F(HostTest, OnlyWebAndStoreLinksReachTheSystem) {
  // The scheme may be in capitals, and characters that mean something to a shell must arrive
  // unchanged, since the links are compared whole and in order.
  const Lines accepted{"http://a.example/", "HTTPS://a.example/?b=$(c);d",
                       "itms-apps://a.example/app", "samsungapps://ProductDetail/a"};
  // A web scheme counts only at the very start and in full: not after other text, not behind a
  // blank, and not as the beginning of `httpx`. A line break further on spoils even a good start.
  const Lines dropped{"file:///etc/passwd",
                      "javascript:alert(1)//http://",
                      "--help",
                      "/bin/sh",
                      "",
                      "httpx://a",
                      " http://a",
                      "http://a\nb"};
  for (const Lines& links : {accepted, dropped}) {
    for (const std::string& link : links) platform::services().links->open(link);
  }
  EXPECT_EQ(takeLinks(), accepted);
  EXPECT_THAT(logLinesWith("Dropped a link"), SizeIs(dropped.size()));
}

TEST_F(HostTest, AlertsQueueUpAndTheBackKeyDismissesOneUnanswered) {
  ask("first");
  ask("second");
  ask("third");

  // Answers "first" with index 2, which brings up "second". The back key closes that one without
  // calling its callback, and "third" follows.
  tap(dialog().child("buttons/button2"));
  EXPECT_EQ(dialog().textField("title").text(), "second");
  host->key(Key::Back);
  // The three buttons are 0 to 2. The refused answer leaves the alert open, so the next line can
  // still answer it.
  EXPECT_THROW(host->answer(3), std::out_of_range);
  host->answer(0);

  EXPECT_THAT(answers, ElementsAre("first2", "third0"));
  EXPECT_EQ(host->alert(), std::nullopt);
  EXPECT_THROW(host->answer(0), std::out_of_range);
  // The back key went to the dialog and so did not count as a wish to leave.
  EXPECT_FALSE(host->exitRequested());
}

TEST_F(HostTest, AnAlertTakesThePointerFromTheGame) {
  engine::View& game = stage().make<engine::Image>(engine::Color(), engine::Stage::AREA);
  int taps = 0;
  int moves = 0;
  game.onTap([&] { ++taps; });
  game.onDrag({.move = [&] { ++moves; }});

  // The press lands on the game before the alert opens. Neither the drag nor the tap that it began
  // may go on, and a whole new tap at the same place must not get through either.
  stage().press({5, 5});
  ask("alert");
  stage().move({9, 9});
  stage().release();
  tap({5, 5});
  EXPECT_EQ(taps + moves, 0);

  host->answer(0);
  tap({5, 5});
  EXPECT_EQ(taps, 1);
}

TEST_F(HostTest, ChineseAndRussianAreSetInLettersAndNotInBoxes) {
  // Letters that a font lacks are drawn as the same box, so two different titles of equal length
  // would give equal pixels. Answering each alert closes it, so that the next title is the one on
  // show.
  const auto pixelsOf = [&](const char* title) {
    ask(title);
    const auto pixels = dialog().child("title").record().at(0).picture->pixels().argb;
    host->answer(0);
    return pixels;
  };
  EXPECT_TRUE(pixelsOf("是") != pixelsOf("不"));
  EXPECT_TRUE(pixelsOf("Да") != pixelsOf("Не"));
}

TEST_F(HostTest, TheShareSheetCopiesAllOfATextThatItCannotAllShow) {
  std::string text;
  while (text.size() < 1'000'000) text += "很长";
  platform::services().dialogs->showShareSheet("Title", text, "Share");

  // The text grows by 6 bytes at a time to just over a million, and what is shown of it must still
  // fit its place. The second pair of parentheses keeps the commas in the braces from splitting
  // the macro's argument.
  EXPECT_TRUE((engine::Rect{186, 196, 588, 156}.contains(dialog().child("message").stageBounds())));
  tap(dialog().child("buttons/button0"));
  // A plain comparison in `EXPECT_TRUE`, so that a failure does not print both texts.
  EXPECT_TRUE(clipboard == text);
}

TEST_F(HostTest, ABackKeyThatTheAppDoesNotTakeEndsIt) {
  host->key(Key::Menu);
  EXPECT_FALSE(host->exitRequested());
  // No alert is open and nothing else takes the key, unlike in the test of the queue.
  host->key(Key::Back);
  EXPECT_TRUE(host->exitRequested());
}

// Encoding and modifier are ignored. For Chinese the region decides: Singapore goes with `zh-CN`,
// Hong Kong with `zh-TW`. The locales without a language give English.
TEST(Devices, TheLocaleGivesTheInterfaceLanguage) {
  for (const auto& [locale, language] :
       std::vector<std::pair<const char*, const char*>>{{"ru_RU.UTF-8", "ru"},
                                                        {"it_IT@euro", "it"},
                                                        {"zh_CN.UTF-8", "zh-CN"},
                                                        {"zh_SG", "zh-CN"},
                                                        {"zh_TW.Big5", "zh-TW"},
                                                        {"zh_HK", "zh-TW"},
                                                        {"C.UTF-8", "en"},
                                                        {"POSIX", "en"}}) {
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
  }
}

}  // namespace
}  // namespace desktop::test
