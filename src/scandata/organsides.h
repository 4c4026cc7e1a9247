#pragma once

// The side values of an organ or a group item as stored in a scan file: "Left_value<i>",
// "Right_value<i>" and "Disbalance<i>". A side at or below -90000 does not count (read as 0); an
// item with a side at or below -900000 is not a pair. Without a stored disbalance, the
// disbalance is the percentage difference of the counting sides of a pair, else 0.

class KVXNode;
class QString;

struct OrganSides
{
    double leftValue = 0;
    double rightValue = 0;
    double value = 0;
    double balance = 0;
    bool isPair = false;

    static OrganSides read(const KVXNode *node, const QString &index);
    // The translated "Name<index>" of an organ or system entry; empty when the entry is absent.
    static QString readName(const KVXNode *node, const QString &index);
    static OrganSides fromStored(double left, double right, bool hasDisbalance, double disbalance);
};
