/*
 * Turns the stored numbers of an organ or group item into side values, a mean and a balance, with
 * read() fetching the fields and fromStored() doing the arithmetic on plain numbers.
 */
#include "organsides.h"

#include "geometry.h"
#include "kvxnode.h"

#include <QCoreApplication>
#include <QString>

namespace {

constexpr double kNoPair = -900000;
// A side between the two limits, such as -100000, leaves the item a pair but adds nothing to its
// value.
constexpr double kNoSide = -90000;

} // namespace

OrganSides OrganSides::read(const KVXNode *node, const QString &index)
{
    const QString disbalanceKey = QStringLiteral("Disbalance") + index;
    // A stored 0 is a result of its own (balance 100), while an absent one has to be computed; the
    // default of 0 below could not tell them apart.
    const bool hasDisbalance = node->value(disbalanceKey) != nullptr;
    return fromStored(node->doubleValue(QStringLiteral("Left_value") + index, 0),
                      node->doubleValue(QStringLiteral("Right_value") + index, 0), hasDisbalance,
                      node->doubleValue(disbalanceKey, 0));
}

QString OrganSides::readName(const KVXNode *node, const QString &index)
{
    const QString stored = node->stringValue(QStringLiteral("Name") + index, QString());
    if (stored.isEmpty())
        return QString();
    return QCoreApplication::translate("Organs and systems names", stored.toUtf8().constData());
}

OrganSides OrganSides::fromStored(double left, double right, bool hasDisbalance, double disbalance)
{
    OrganSides sides;
    sides.isPair = left > kNoPair && right > kNoPair;
    const bool leftCounts = left > kNoSide;
    const bool rightCounts = right > kNoSide;
    sides.leftValue = leftCounts ? left : 0;
    sides.rightValue = rightCounts ? right : 0;
    // Sides 40 and 60 give 50. Sides 40 and -900000 give 40, no pair and, without a stored
    // disbalance, a balance of 100. When neither side counts, the value stays 0.
    if (leftCounts && rightCounts)
        sides.value = (sides.leftValue + sides.rightValue) / 2;
    else if (leftCounts)
        sides.value = sides.leftValue;
    else if (rightCounts)
        sides.value = sides.rightValue;
    if (!hasDisbalance)
        disbalance = sides.isPair ? getPercentDiff(sides.leftValue, sides.rightValue, true) : 0;
    sides.balance = 100 - disbalance;
    return sides;
}
