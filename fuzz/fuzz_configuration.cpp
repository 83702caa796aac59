// The configuration file reader on any bytes: it either refuses the file with
// a message that names it, or gives choices within their ranges that write
// back to a file that reads again as the same choices.

#include "FuzzSupport.h"

#include "core/Errors.h"
#include "exchange/ConfigurationFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = QStringLiteral("/fuzz/input.qvx");
    TConfiguration configuration;
    try {
        configuration = ParseConfiguration(Bytes(data, size), path);
    } catch (const EFileError& e) {
        FUZZ_CHECK(e.Message().startsWith(QStringLiteral("Cannot open the configuration /fuzz/input.qvx: ")),
                   "a refusal names the file");
        return 0;
    }
    FUZZ_CHECK(configuration.Page >= 2 && configuration.Page <= 5, "page");
    FUZZ_CHECK(configuration.Choices.Pages == configuration.Page - 1, "pages filled");
    FUZZ_CHECK(configuration.Choices.Market <= 2, "market");
    FUZZ_CHECK(configuration.Choices.SelectionType <= 1, "selection type");
    FUZZ_CHECK(configuration.Choices.SelectionType == 0 || configuration.Choices.Channels.isEmpty(),
               "channels only when chosen by channels");
    // What was read writes back and reads again the same.
    TConfiguration again;
    try {
        again = ParseConfiguration(ConfigurationJson(configuration), path);
    } catch (const EFileError&) {
        FUZZ_CHECK(false, "a file written from what was read is refused");
    }
    FUZZ_CHECK(again.Page == configuration.Page, "page again");
    FUZZ_CHECK(again.Choices.Channels == configuration.Choices.Channels, "channels again");
    FUZZ_CHECK(again.Choices.PowerRows == configuration.Choices.PowerRows, "rows again");
    FUZZ_CHECK(again.Choices.Antenna == configuration.Choices.Antenna || configuration.Page == 3,
               "antenna again");
    FUZZ_CHECK(again.Result == configuration.Result, "result again");
    return 0;
}
