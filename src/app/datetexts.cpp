/*
 * Builds the entries of day, month and year choosers and answers small calendar and text
 * questions, keeping no state between calls. Months are counted in two ways: the month-name
 * helpers start at 0, daysInMonth() at 1.
 */
#include "datetexts.h"

#include "languagemanager.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>

namespace DateTexts {

QStringList daysList(bool withEmpty)
{
    QStringList list;
    if (withEmpty)
        list.append(QCoreApplication::translate("AppEngine", "DD"));
    // Padded to two digits: 7 becomes "07". All 31 days are listed, whatever the month.
    for (int day = 1; day <= 31; ++day)
        list.append(QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0')));
    return list;
}

QStringList monthList(bool withEmpty)
{
    QStringList list;
    if (withEmpty)
        list.append(QCoreApplication::translate("AppEngine", "MM"));
    for (int month = 0; month < 12; ++month)
        list.append(getMonthName(month));
    return list;
}

QStringList yearList(bool withEmpty, int startYear)
{
    QStringList list;
    if (withEmpty)
        list.append(QCoreApplication::translate("AppEngine", "YYYY"));
    const int last = QDate::currentDate().year() - 100;
    // Newest year first: in 2026 a startYear of 2020 runs down to 1926, 95 entries. A startYear
    // below that bound adds no year.
    for (int year = startYear; year >= last; --year)
        list.append(QString::number(year));
    return list;
}

QString monthShortName(int month)
{
    return getMonthName(month);
}

int weekNumber(const QDate &date)
{
    return date.weekNumber();
}

int daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    return QDate(year, month, 1).daysInMonth();
}

QString fullYearDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // A format that already has "yyyy" must be left alone: both its pairs would be doubled, giving
    // eight letters.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString textDateTime(const QDateTime &time)
{
    return LanguageManager::chosenLocale().toString(time, QStringLiteral("ddd MMM d HH:mm:ss yyyy"));
}

qint64 currentTimeStamp()
{
    return QDateTime::currentSecsSinceEpoch();
}

QString capitalize(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // The rest is lowered too: "hELLO wORLD" becomes "Hello world".
    QString result = text.toLower();
    result[0] = result.at(0).toUpper();
    return result;
}

} // namespace DateTexts
