#pragma once

// The engine's small date and text helpers for date choosers and labels (translations in the
// context "AppEngine"); the engine publishes them as invokable methods.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace DateTexts {
QStringList daysList(bool withEmpty);
QStringList monthList(bool withEmpty);
// From startYear down to the current year - 100, both included.
QStringList yearList(bool withEmpty, int startYear);
QString monthShortName(int month);
int weekNumber(const QDate &date);
int daysInMonth(int year, int month);
qint64 currentTimeStamp();
QString capitalize(const QString &text);
// The locale's short numeric date format with the year in four digits ("yyyy/MM/dd" in Japanese,
// "dd.MM.yyyy" in German, "M/d/yyyy" in American English): birthdays stay unambiguous.
QString fullYearDateFormat(const QLocale &locale);
// A date and time in the shape of Qt's text date ("Thu Dec 17 16:48:29 2026"), its day and month
// names in the program's language rather than always in English.
QString textDateTime(const QDateTime &time);
} // namespace DateTexts
