#pragma once

#include "scannode.h"

#include <QString>

// The "adddata" text posted with a finger: an optional image index, an optional custom ellipse
// "ellipse{cx|cy|a|b|theta}" and the device state "device{type=…|chipid=…|name=value…}".
class AddData
{
public:
    // The leading decimal digits; -1 when there are none.
    static int imageIndex(const QString &adddata);
    // "cx|cy|a|b|theta" of a custom ellipse, or empty.
    static QString ellipse(const QString &adddata);
    // The finger's "device" node: every name=value, with "%cid%" kept on the chip id and, for
    // device generations below 3, "energy" copied from "voltage".
    static ScanNode deviceNode(const QString &adddata);
    static QString deviceType(const QString &adddata);
};
