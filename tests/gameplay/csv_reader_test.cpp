/*
 * Parses small tables into JSON rows and keeps an empty table apart from a missing one.
 */
#include "gameplay/levels/csv_reader.h"

#include "support/app_test.h"

using CSVReaderTest = EngineTest;

TEST_F(CSVReaderTest, ReadsTypedFieldsUnderTheHeadersNames) {
    // A fourth value has no header and is dropped, as is the row whose first field is empty.
    WriteResource("table.csv", "id,\"name\",cost\r\n7,\"a, \\b\",7.5,extra\n\r,skipped\rx\n\n");
    const auto rows = CSVReader::Read("table");
    ASSERT_TRUE(rows);
    EXPECT_EQ(Json(*rows).dump(), R"([{"id":7,"name":"a, b","cost":7.5},{"id":"x"}])");
}

TEST_F(CSVReaderTest, TellsAMissingTableFromAnEmptyOne) {
    WriteResource("header.csv", "id,name");
    EXPECT_EQ(CSVReader::Read("header"), std::vector<Json>());
    EXPECT_EQ(CSVReader::Read("absent"), std::nullopt);
}
