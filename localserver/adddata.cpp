/*
 * Picks single values out of the text posted with a finger. The image index is read from the start
 * of the text, while the ellipse and the device state are found by a word followed by braces. No
 * method reports an error: an absent or malformed part gives -1, an empty string or a node without
 * that value, and the caller decides what this means.
 */
#include "adddata.h"

#include <QRegularExpression>

namespace {

QString section(const QString &adddata, const QString &word)
{
    const QString open = word + QLatin1Char('{');
    const int start = adddata.indexOf(open);
    if (start < 0)
        return {};
    const int end = adddata.indexOf(QLatin1Char('}'), start + open.size());
    if (end < 0)
        return {};
    return adddata.mid(start + open.size(), end - start - open.size());
}

} // namespace

int AddData::imageIndex(const QString &adddata)
{
    // Nine digits at most, so that the number fits an int. isDigit also accepts the digits of
    // other scripts, hence the test against 128.
    int i = 0;
    while (i < adddata.size() && i < 9 && adddata.at(i).isDigit() && adddata.at(i).unicode() < 128)
        ++i;
    return i == 0 ? -1 : adddata.left(i).toInt();
}

QString AddData::ellipse(const QString &adddata)
{
    const QString text = section(adddata, QStringLiteral("ellipse"));
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 5)
        return {};
    for (const QString &p : parts) {
        bool ok = false;
        p.toDouble(&ok);
        if (!ok)
            return {};
    }
    return text;
}

ScanNode AddData::deviceNode(const QString &adddata)
{
    ScanNode node(QStringLiteral("device"));
    const QString text = section(adddata, QStringLiteral("device"));
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (const QString &item : text.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString name = item.left(eq);
        if (!validName.match(name).hasMatch())
            continue;
        node.setValue(name, item.mid(eq + 1));
    }
    const QString type = node.value(QStringLiteral("type"));
    // LUMETRA2 gives 2; plain LUMETRA leaves no number, which reads as 0 and is raised to 1. A
    // type with another beginning counts as 3, so its energy is not filled in.
    const int generation = type.startsWith(QLatin1String("LUMETRA")) ? qMax(1, type.mid(7).toInt()) : 3;
    if (generation < 3 && node.hasValue(QStringLiteral("voltage"))
        && !node.hasValue(QStringLiteral("energy")))
        node.setValue(QStringLiteral("energy"), node.value(QStringLiteral("voltage")));
    return node;
}

QString AddData::deviceType(const QString &adddata)
{
    return deviceNode(adddata).value(QStringLiteral("type"));
}
