#pragma once

// The sink into which the chakra music generator pours its mixed sound: blocks of interleaved
// 16-bit stereo values at 44,100 Hz. finish() completes the output and reports a failure by
// throwing std::runtime_error; destroying a writer that was not finished completes what it can
// without throwing. GUI thread; never shared.

#include <QByteArray>
#include <QString>

#include <cstdio>

class ChakraMusicWriter
{
public:
    // The targets are held by the subclasses.
    explicit ChakraMusicWriter(const char *) { }
    explicit ChakraMusicWriter(const QString &) { }
    explicit ChakraMusicWriter(FILE *) { }
    explicit ChakraMusicWriter(QByteArray *) { }
    virtual ~ChakraMusicWriter() = default;
    ChakraMusicWriter(const ChakraMusicWriter &) = delete;
    ChakraMusicWriter &operator=(const ChakraMusicWriter &) = delete;

    // count values, interleaved left, right, left, right ...
    virtual int write16(short *samples, int count) = 0;
    // Completes the output (encoder flush, header lengths) and checks that it reached the target.
    virtual void finish() { }
};
