// Arbitrary bytes as a WAV file, through the reader's C stream path (from memory) and its QFile path
// (an in-memory file opened by name, as the generator opens its samples): headers, every read
// width, rewinding, and the chakra sample preparation that feeds the reader's format to SoundTouch.

#include "chakrasample.h"
#include "wavinfile.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

void readEverything(WavInFile &reader)
{
    reader.getNumSamples();
    reader.getLengthMS();
    reader.getBytesPerSample();
    std::vector<float> floats(700);
    std::vector<short> shorts(333);
    std::vector<char> bytes(101);
    for (int pass = 0; pass < 2; ++pass) {
        int guard = 0;
        while (!reader.eof() && guard++ < 10000) {
            int n = 0;
            try {
                n = pass == 0 ? reader.read(floats.data(), int(floats.size()))
                              : reader.read(shorts.data(), int(shorts.size()));
            } catch (const std::runtime_error &) {
                try {
                    n = reader.read(bytes.data(), int(bytes.size()));
                } catch (const std::runtime_error &) {
                    return;
                }
            }
            if (n <= 0)
                break;
        }
        reader.rewind();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *memory = fmemopen(const_cast<uint8_t *>(data), size, "rb");
    if (memory) {
        try {
            WavInFile reader(memory);
            readEverything(reader);
        } catch (const std::runtime_error &) {
        }
    }

    const int fd = memfd_create("fuzz_wavfile", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == ssize_t(size)) {
        const QString name = QStringLiteral("/proc/self/fd/%1").arg(fd);
        try {
            WavInFile reader(name);
            readEverything(reader);
        } catch (const std::runtime_error &) {
        }
        try {
            ChakraSample sample;
            sample.loadAndProcess(name, 1.0, 0.9f);
            for (int p = 0; p < 64; ++p)
                sample.value(p, 3, 40);
        } catch (const std::runtime_error &) {
        }
    }
    close(fd);
    return 0;
}
