#include "orvel/utils/rate_util.h"

#include <utility>

#include "orvel/model/game_urls.h"
#include "orvel/model/lib_consts.h"
#include "orvel/utils/location_util.h"
#include "platform/services.h"

namespace orvel {
namespace {

struct Texts {
  const char* rate;
  const char* remind;
  const char* cancel;
  const char* message;
};

constexpr Localized<Texts> TEXTS{
    .en = {"Rate Now", "Ask Me Later", "Don't ask again",
           "Like our game? Give us a 5 star review!"},
    .cn = {"评价", "以后再说", "取消", "喜欢我们的游戏吗？请给我们一个五星评价。"},
    .tw = {"評價", "以後再說", "取消", "喜歡我們的遊戲嗎？請給我們一個五星評價。"},
    .ru = {"скорость", "Напомнить позже", "отменить",
           "Как нашей игре? Дайте нам 5-звездочный отзыв!"},
    .it = {"tasso", "Ricorda in seguito", "cancellare",
           "Ti piace il nostro gioco? Dacci un giudizio a 5 stelle!"},
};

}  // namespace

void RateUtil::init() {
  const Texts& texts = TEXTS.current();
  platform::services().ratingPrompt->setUp({
      .appId = GameURLs::get().PLAY_APP_ID,
      .title = LibConsts::get().appName(),
      .message = texts.message,
      .rateLabel = texts.rate,
      .remindLabel = texts.remind,
      .cancelLabel = texts.cancel,
      .firstLaunch = 3,
      .pauseAfterRemind = 0,
      .pauseAfterDismissal = 0,
      .reviewLink = GameURLs::reviewUrl(),
  });
}

void RateUtil::onAppActivate() {
  if (!std::exchange(engine::perRun<RateUtil>().isAlreadyOnLaunch_, true)) {
    platform::services().ratingPrompt->onLaunch();
  }
}

}  // namespace orvel
