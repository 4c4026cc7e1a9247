#pragma once

// Semicolon-separated UTF-8 text file (no byte-order mark), written as values arrive. Texts
// are quoted with inner quotes doubled (and ";" dropped); reals have two decimals in the system
// locale without group separators.

#include "baseoutfile.h"

#include <QFile>
#include <QLocale>
#include <QTextStream>

#include <memory>

class CSVFile : public BaseOutFile
{
    Q_OBJECT
public:
    explicit CSVFile(QObject *parent = nullptr);
    ~CSVFile() override;

    bool open(const QString &fileName) override;
    CSVFile &operator<<(int value) override;
    CSVFile &operator<<(double value) override;
    CSVFile &operator<<(QChar value) override;
    CSVFile &operator<<(const QString &value) override;
    CSVFile &operator<<(const QVariant &value) override;
    CSVFile &incCol(unsigned short count) override;
    CSVFile &incRow(unsigned short count) override;
    bool finish() override;
    using BaseOutFile::operator<<;

    static QChar separator() { return QLatin1Char(';'); }
    static QChar endl() { return QLatin1Char('\n'); }

private:
    void writeQuoted(const QString &text);

    std::unique_ptr<QFile> m_file;
    std::unique_ptr<QTextStream> m_stream;
    QLocale m_locale;
    bool m_finished = false;
    bool m_result = false;
};
