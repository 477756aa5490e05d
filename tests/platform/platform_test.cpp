/*
 * Checks the ground that the game starts on: launch options, errors at start-up, layered settings,
 * the lock on the data folder, resources, device details and the parsing of JSON and numbers.
 * Tests on PlatformTest share a temporary folder and launch options; they change the options
 * before StartEngine and look at the running platform after it. The plain tests need no engine.
 */
#include "platform/platform.h"

#include <CLI/CLI.hpp>

#include "engine/core/assets.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/json_text.h"
#include "platform/launch_settings.h"
#include "platform/number_text.h"
#include "platform/preferences.h"
#include "platform/resources.h"
#include "support/app_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using PlatformTest = AppTest;

TEST(LaunchOptions, ReadsEveryOptionAndRefusesOthers) {
    CLI::App app;
    LaunchOptions options;
    AddLaunchOptions(app, options);
    // The line is split as a shell would split it, so the quotes keep "my saves" together as one
    // value.
    app.parse("--data-dir \"my saves\" --settings s.json --resources r --editor --open app://x?a=1");
    EXPECT_EQ(options.dataDir, "my saves");
    EXPECT_EQ(options.settingsFile, "s.json");
    EXPECT_EQ(options.resourcesDir, "r");
    EXPECT_TRUE(options.editor);
    EXPECT_EQ(options.openUrl, "app://x?a=1");
    EXPECT_THROW(app.parse("--fly"), CLI::ParseError);
}

TEST_F(PlatformTest, BadLaunchInputGivesOneLineWithoutAnySettingsValue) {
    // The braces fill LaunchOptions by position: data folder, settings file, resources folder,
    // editor flag, URL. A change to the order of its members must be followed here and in the
    // cases.
    const auto withSettings = [this](const std::string& name, const char* text) {
        return LaunchOptions{options.dataDir, folder.Write(name, text), {}, false, {}};
    };
    const std::pair<LaunchOptions, const char*> cases[] = {
        {{options.dataDir, folder.Path() / "absent.json", {}, false, {}}, "--settings"},
        {{options.dataDir, folder.Path(), {}, false, {}}, "--settings"},
        {{options.dataDir, {}, folder.Path() / "absent", false, {}}, "--resources"},
        {{folder.Write("a file", "") / "saves", {}, {}, false, {}}, "--data-dir"},
        {withSettings("cut.json", R"({"key": "s3cret)"), "not a JSON object"},
        {withSettings("kind.json", R"({"installer": 5})"), "\"installer\" must be a string"},
        {withSettings("host.json", R"({"events_host": "s3cret.example"})"), "http://"},
    };
    // Each message must name the option or the mistake, fit on one line and hold nothing of the
    // file's values. The marker text looked for stands in cut.json and host.json.
    for (const auto& [launch, advice] : cases) {
        EXPECT_THAT([&] { Platform::Start(launch); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr(advice), Not(HasSubstr("\n")), Not(HasSubstr("s3cret")))));
    }
}

TEST_F(PlatformTest, SettingsLieOverTheBuiltInOnes) {
    options.settingsFile =
        folder.Write("s.json", R"({"events_host": "http://127.0.0.1:9/", "offline": true})");
    StartEngine();
    // The slash at the end is removed, so a path can be joined on with its own.
    EXPECT_EQ(LaunchSettings::Host("events_host"), "http://127.0.0.1:9");
    // The file does not name this key, yet the fallback "absent" is not used: the built-in
    // settings still answer.
    EXPECT_EQ(LaunchSettings::Text("config_host", "absent"), "");
    EXPECT_FALSE(Device::IsInternetReachable());
}

TEST_F(PlatformTest, ADataFolderServesOneInstanceAtATime) {
    StartEngine();
    // The running engine holds the folder, and even this same process is refused a second hold
    // until Quit gives it up.
    EXPECT_THAT([this] { DataFolder::Open(options.dataDir); },
                ThrowsMessage<DataFolder::InUseError>(HasSubstr("already running")));
    Quit();
    EXPECT_NO_THROW(DataFolder::Open(options.dataDir));
}

TEST_F(PlatformTest, ResourcesComeFromTheOverrideFolderFirstAndNeverFromOutside) {
    StartEngine();
    EXPECT_THAT(Resources::LoadText("config.android").value(), HasSubstr("_version"));
    WriteResource("config.android.json", "mine");
    WriteResource("levels_x.csv", "L1");
    // The name comes without its ending: the same call finds a .json here and a .csv below.
    EXPECT_EQ(Resources::LoadText("config.android"), "mine");
    EXPECT_EQ(Assets::Read("config/config.android.json"), "mine");
    EXPECT_EQ(Resources::LoadText("levels_x"), "L1");

    // The file exists, so the refusals below are due to its place and not to its absence. It is
    // tried as an absolute path, by a relative way out of the built-in folder, and without its
    // ending.
    const auto outside = folder.Write("outside.json", "secret");
    EXPECT_FALSE(Resources::Open(outside.string()));
    EXPECT_FALSE(Resources::Open(std::filesystem::relative(outside, Resources::BuiltInFolder()).string()));
    EXPECT_FALSE(Resources::LoadText((folder.Path() / "outside").string()));
    EXPECT_FALSE(Resources::LoadText("../outside"));
    // A folder is no resource, even inside the resources.
    EXPECT_FALSE(Resources::Open("config"));
}

TEST_F(PlatformTest, TheDeviceIdentifierBelongsToTheInstall) {
    StartEngine();
    const std::string first = Device::UniqueIdentifier();
    EXPECT_EQ(Device::UniqueIdentifier(), first);
    // The identifier is kept among the preferences, so deleting them makes a new one.
    Preferences::DeleteAll();
    EXPECT_NE(Device::UniqueIdentifier(), first);
}

TEST(Device, ReadsLanguageAndCountryFromTheLocale) {
    setenv("LC_ALL", "de_AT.UTF-8@euro", 1);
    // The language ends at the underscore and the country at the dot; encoding and modifier are
    // left out. The "C" locale names neither.
    EXPECT_EQ(Device::LocaleLanguage() + "/" + Device::LocaleCountry(), "de/AT");
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Device::LocaleLanguage() + "/" + Device::LocaleCountry(), "/");
}

TEST(JsonText, RefusesWhatWouldStallTheParser) {
    // Gives distinct strings, each followed by the ending: list(3, ":0") is "":0,"1":0,"2":0, the
    // inside of an object with three keys.
    const auto list = [](int count, const std::string& ending) {
        std::string items = "\"\"" + ending;
        for (int item = 1; item < count; ++item) items += ",\"" + std::to_string(item) + '"' + ending;
        return items;
    };
    const std::string widest = "{" + list(3000, ":0") + "}";
    EXPECT_TRUE(TryParseJsonText(widest));
    // One such object passes and two in one text do not, so the limit covers the whole text and
    // not each object.
    EXPECT_FALSE(TryParseJsonText("[" + widest + "," + widest + "]"));
    EXPECT_FALSE(TryParseJsonText("[" + list(200'000, "") + "]"));
    // Commas inside a string are no separators. The escaped quote in front would mislead a scan
    // that took it for the end of the string.
    EXPECT_TRUE(TryParseJsonText(R"(["\")" + std::string(200'000, ',') + "\"]"));
}

TEST(NumberText, AcceptsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(NumberText::ParseInt(" +42\n"), 42);
    EXPECT_EQ(NumberText::ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(NumberText::ParseFloat("-2.5e1"), -25.0f);
    // A number must fill the whole text, apart from blanks around it, and be finite: 1e999 is too
    // large for a double.
    for (const char* text : {"", " ", "+", "+-1", "1,5", "12abc", "nan", "inf", "1e999"}) {
        EXPECT_FALSE(NumberText::ParseDouble(text)) << text;
    }
    EXPECT_FALSE(NumberText::ParseInt("2147483648"));
    // The shortest text that reads back as the same float, not the digits of its exact value.
    EXPECT_EQ(NumberText::Format(0.1f), "0.1");
}

}  // namespace
