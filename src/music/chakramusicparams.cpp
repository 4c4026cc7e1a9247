/*
 * Fills a chakra's input record from its index: index 3, for example, gives chakra_sample4.wav and
 * an entry at 30 s.
 */
#include "chakramusicparams.h"

QString ChakraMusicParams::builtInSample(int index)
{
    return QStringLiteral(":/music/chakra_sample%1.wav").arg(index + 1);
}

ChakraMusicParams ChakraMusicParams::forChakra(int index, double value, double asymmetry)
{
    ChakraMusicParams params;
    params.level = value;
    params.pitch = asymmetry;
    params.startTime = float(index * 10.0);
    params.sampleFile = builtInSample(index);
    return params;
}
