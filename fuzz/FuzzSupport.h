#pragma once

// Shared helpers of the fuzz targets.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Fails the run with a message; libFuzzer saves the input that did it.
#define FUZZ_CHECK(cond, what)                                                                     \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", what, __FILE__, __LINE__);         \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Takes small numbers off the front of the input, the rest stays text.
class TFuzzInput
{
public:
    TFuzzInput(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
    uint8_t Byte()
    {
        if (FSize == 0)
            return 0;
        --FSize;
        return *FData++;
    }
    QByteArray Rest() const { return Bytes(FData, FSize); }

private:
    const uint8_t* FData;
    size_t FSize;
};
