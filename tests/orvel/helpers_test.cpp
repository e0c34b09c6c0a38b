// The framework's helpers and its debug aids.
#include "orvel/debug/debug.h"
#include "orvel/framework_fixture.h"
#include "orvel/movie_monitor.h"
#include "orvel/utils/delay.h"
#include "orvel/utils/device_util.h"
#include "orvel/utils/local_store_util.h"

namespace orvel::test {

// Describes itself through forEachProperty, which hands the visitor a name, a value and, where
// needed, an access mark. The property listing and the debug trace below both work from that.
struct Meter {
  int reading = 7;

  template <class Visit>
  static void forEachProperty(const Meter& meter, Visit visit) {
    visit("reading", meter.reading);
    // No field stands behind this property. The read-only mark is what lets
    // getPropertyList(Meter(), true) leave it out.
    visit("unit", std::string("kWh"), Access::ReadOnly);
  }
};

namespace {

class HelpersTest : public FrameworkFixture {
 protected:
  // Every test here begins with a started host. A test that calls startHost() again imitates a
  // restart.
  HelpersTest() { startHost(); }
};

TEST_F(HelpersTest, LogLinesHaveAPrefixATabAndABlankAfterEachValue) {
  Log::traced();
  Log::error("a", 5, true);
  Log::tagged("admob", "b", 1.5);
  // The blank follows the last value too, and a line without values ends at its tab.
  EXPECT_THAT(log, ElementsAre("Traced Log:\t", "Error Log:\ta 5 true ", "[admob]\tb 1.5 "));
}

TEST_F(HelpersTest, EqualDelaysRunInOrderAndArgumentsComeAsOneList) {
  std::string calls;
  Delay::doIt(5000, [&] { calls += "A"; });
  // Due at the same moment as the first delay, so only the order of the calls puts A first. The
  // two trailing arguments reach the callback as one tuple.
  Delay::doIt(
      5000,
      [&](std::tuple<char, char> list) {
        calls += {get<0>(list), get<1>(list)};
      },
      'B', 'C');
  // Stops 20 ms short of the 5000, so a delay that fires early is caught.
  wait(4980ms);
  EXPECT_EQ(calls, "");
  wait(20ms);
  EXPECT_EQ(calls, "ABC");
}

TEST_F(HelpersTest, AppleModelsAreToldByFamilyAndNumber) {
  struct Case {
    const char* os;
    bool ipad;
    bool low;
  };
  // The number decides within each family: iPad2 is low and iPad3 is not, likewise iPhone3 and
  // iPhone4, iPod4 and iPod5. iPhone10 shows that the whole number counts, not its first digit.
  // Without a model, or on another system, the answer is low and not an iPad.
  for (const Case& device : {
           Case{"iPhone OS 7.0 iPad2,5", true, true},
           Case{"iPhone OS 7.0 iPad3,4", true, false},
           Case{"iPhone OS 7.0 iPhone3,1", false, true},
           Case{"iPhone OS 7.0 iPhone4,1", false, false},
           Case{"iPhone OS 7.0 iPhone10,3", false, false},
           Case{"iPhone OS 7.0 iPod4,1", false, true},
           Case{"iPhone OS 7.0 iPod5,1", false, false},
           Case{"iPhone OS", false, true},
           Case{"Linux 3.4 on iPad5,1", false, true},
       }) {
    pretendOs(device.os);
    EXPECT_EQ(DeviceUtil::isIpad(), device.ipad) << device.os;
    EXPECT_EQ(DeviceUtil::isLowAppleProduct(), device.low) << device.os;
  }
}

TEST_F(HelpersTest, SettingAKeyWritesTheStoreButRemovingOneDoesNot) {
  EXPECT_EQ(LocalStoreUtil::getProperty("flags", "key"), json());
  LocalStoreUtil::setProperty("flags", "key", 5);
  EXPECT_THAT(log, ElementsAre("Traced Log:\tsetProperty flags key 5 "));
  LocalStoreUtil::removeProperty("flags", "key");
  EXPECT_EQ(LocalStoreUtil::getProperty("flags", "key"), json());

  // The removal changed only the values in memory, so the restart brings the written 5 back. The
  // clearing below does outlast a restart.
  startHost();
  EXPECT_EQ(LocalStoreUtil::getProperty("flags", "key"), 5);
  LocalStoreUtil::clear("flags");
  startHost();
  EXPECT_EQ(LocalStoreUtil::getProperty("flags", "key"), json());
}

TEST_F(HelpersTest, AStoreThatCannotBeWrittenLogsAnErrorAndKeepsTheValue) {
  LocalStoreUtil::getStoreData("flags");
  // A directory now holds the name of the store's file, so the write must fail.
  std::filesystem::create_directory(settings.data / "flags.json");
  LocalStoreUtil::setProperty("flags", "key", 5);

  EXPECT_THAT(logLinesWith("Error Log:"), SizeIs(1));
  // The trace belongs to a successful write, so a failed one leaves the error alone.
  EXPECT_THAT(logLinesWith("setProperty"), IsEmpty());
  EXPECT_EQ(LocalStoreUtil::getProperty("flags", "key"), 5);
}

TEST_F(HelpersTest, RecordsAreListedAndCombined) {
  EXPECT_EQ(ReflectUtil::getPropertyList(Meter()).dump(), R"({"reading":7,"unit":"kWh"})");
  EXPECT_EQ(ReflectUtil::getPropertyList(Meter(), true).dump(), R"({"reading":7})");
  // For a key in both objects the second one wins, so b becomes 2.
  EXPECT_EQ(Util::unionObject({{"a", 1}, {"b", 1}}, {{"b", 2}}), json({{"a", 1}, {"b", 2}}));

  json list{1, 2, 1};
  // Takes out the first match only: 1, 2, 1 becomes 2, 1, and doAll then gives 20, 10.
  Util::remove(list, 1);
  EXPECT_EQ(Util::doAll([](int n) { return n * 10; }, list), json({20, 10}));
}

TEST_F(HelpersTest, TheDebugLogIsSilentUntilSwitchedOnAndThenFiltersByChannel) {
  Debug::traceAll("unheard");
  Debug& debug = Debug::get();
  debug.DEBUG = debug.enabledLog = true;
  // The filter applies to the printed log only. The NET line is missing there but still lands in
  // debug.log, while traceAll names no channel and passes.
  debug.channels = {"REF"};
  Debug::traceAll(1, "b");
  Debug::trace("NET", "c");
  Debug::traceObject("REF", Meter(), {"unit"});

  EXPECT_THAT(log, ElementsAre("1,b", "[REF][orvel::test::Meter unit=kWh]"));
  EXPECT_EQ(debug.log, "1,b\n[NET]c\n[REF][orvel::test::Meter unit=kWh]\n");
}

TEST_F(HelpersTest, ADebugErrorReachesItsHandlerAndPostsTheKeptLines) {
  const engine::View* view = &stage();
  Debug::restriction<engine::Image, engine::Stage>(view);
  // A null pointer passes, whatever types are allowed.
  Debug::restriction<engine::Image>(static_cast<engine::View*>(nullptr));
  EXPECT_THAT([&] { Debug::restriction<engine::Image>(view); },
              testing::ThrowsMessage<std::runtime_error>("类型必须限定为[engine::Image]中的一个"));

  Debug::get().log = "kept";
  Debug::get().logUrl = server.url("/log");
  Debug::error();
  host->finishRequests();
  EXPECT_THAT(server.requests(), ElementsAre("/log log=kept"));
  // Posting empties the kept text, so the same lines are not sent twice.
  EXPECT_EQ(Debug::get().log, "");
}

TEST_F(HelpersTest, ALateMonitorClosesAnEmptyPeriodOnItsFirstFrame) {
  wait(2s);
  const auto& monitor = stage().make<MovieMonitor>();
  const auto figure = [&](const char* label) { return monitor.textField(label).text(); };
  EXPECT_EQ(figure("FPS"), "-");

  // The first frame ends a period of 2000 ms plus one tick, shown as 2016, with no frame counted
  // in it.
  wait(engine::Clock::TICK);
  EXPECT_EQ(figure("FPS"), "0 / 60");
  EXPECT_EQ(figure("ms per frame"), "2016");
  EXPECT_EQ(figure("Children"), std::to_string(1 + monitor.children().size()));

  wait(61 * engine::Clock::TICK);
  EXPECT_EQ(figure("FPS"), "61 / 60");
  // The mean of the two periods so far, (0 + 61) / 2 = 30.5, rounded up.
  EXPECT_EQ(figure("Minute average"), "31");
}

}  // namespace
}  // namespace orvel::test
