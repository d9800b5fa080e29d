// Writing data files and reporting failures: message 1231 for a file that refuses a write,
// once per file within a batch of writes, and again for every batch.
#include "store/store_io.h"

#include <gtest/gtest.h>

#include "support/store_fixtures.h"

namespace ambon {
namespace {

TEST(StoreIo, AFileThatRefusesAWholeBatchIsReportedOncePerBatch) {
    test::StoreWorld w;
    test::blockFile(w.temp, "speakers.dat");
    test::blockFile(w.temp, "cong.dat");
    const test::ByteVector block(256, 1);
    auto texts = [&] {
        std::vector<std::string> shown;
        for (const auto& m : w.messages.shown) shown.push_back(m.text);
        return shown;
    };
    {
        const StoreIo::Batch batch(w.io);
        for (std::uint64_t slot = 1; slot <= 20; ++slot)
            EXPECT_FALSE(w.io.writeAt("speakers.dat", slot * 256, block));
        {
            // A batch within a batch is the same batch.
            const StoreIo::Batch inner(w.io);
            EXPECT_FALSE(w.io.writeWhole("speakers.dat", block));
        }
        EXPECT_FALSE(w.io.writeAt("cong.dat", 256, block));
        EXPECT_FALSE(w.io.writeAt("speakers.dat", 256, block));
        EXPECT_TRUE(w.io.writeWhole("talk.dat", block));
    }
    EXPECT_EQ(texts(), (std::vector<std::string>{test::writeErrorText(w.temp, "speakers.dat"),
                                                 test::writeErrorText(w.temp, "cong.dat")}));

    // Outside a batch, and in the next one, every failure speaks again.
    w.messages.shown.clear();
    EXPECT_FALSE(w.io.writeAt("speakers.dat", 256, block));
    EXPECT_FALSE(w.io.writeAt("speakers.dat", 512, block));
    {
        const StoreIo::Batch batch(w.io);
        EXPECT_FALSE(w.io.writeAt("speakers.dat", 256, block));
    }
    EXPECT_EQ(texts(), std::vector<std::string>(3, test::writeErrorText(w.temp, "speakers.dat")));
}

}  // namespace
}  // namespace ambon
