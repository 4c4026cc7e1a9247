#pragma once

// A writing cursor over a grid of cells: a value goes to the cell under the cursor, incCol moves
// right, incRow moves down to the first column. Writers are held through QSharedPointer; the file
// is complete when finish() ran, which the destructor does when the caller has not. finish()
// reports whether the file was written; errorString() then says why not.

#include <QObject>
#include <QString>
#include <QVariant>

class DataTable;

class BaseOutFile : public QObject
{
    Q_OBJECT
public:
    explicit BaseOutFile(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    virtual bool open(const QString &fileName) = 0;
    virtual BaseOutFile &operator<<(int value) = 0;
    virtual BaseOutFile &operator<<(double value) = 0;
    virtual BaseOutFile &operator<<(QChar value) = 0;
    virtual BaseOutFile &operator<<(const QString &value) = 0;
    virtual BaseOutFile &operator<<(const QVariant &value) = 0;
    virtual BaseOutFile &incCol(unsigned short count) = 0;
    virtual BaseOutFile &incRow(unsigned short count) = 0;
    // Writes everything still pending and closes the file; later calls return the first result.
    virtual bool finish() = 0;

    BaseOutFile &operator<<(const DataTable &table);
    BaseOutFile &operator<<(const char *text) { return *this << QString::fromUtf8(text); }

    bool isOpen() const { return m_isOpen; }
    int precision() const { return m_precision; }
    QString errorString() const { return m_errorString; }

protected:
    bool m_isOpen = false;
    const int m_precision = 2;
    QString m_errorString;
};
