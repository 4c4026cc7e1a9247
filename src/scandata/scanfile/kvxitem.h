#pragma once

// Typed values of the scan file tree. A value read from a file keeps the exact text it was read
// with, so that "007" or "1.5" is written back unchanged; values set by the program are written in
// their canonical form (integers in decimal, reals with 10 decimals). Number conversions use the C
// locale whatever the user's locale is.

#include <QString>
#include <QVariant>

class KVXItem
{
public:
    virtual ~KVXItem() = default;
    virtual KVXItem *copy() const = 0;
    virtual int toInt() const = 0;
    virtual double toDouble() const = 0;
    virtual QString toString() const = 0;
    virtual QVariant toVariant() const = 0;
    virtual void setValue(int value) = 0;
    virtual void setValue(double value) = 0;
    virtual void setValue(const QString &value) = 0;

    // Builds the item a file's attribute text becomes: a text for chip identifiers, otherwise an
    // integer, a real or a text by what the text reads as. The item remembers the text.
    static KVXItem *fromFileText(const QString &name, const QString &text);
};

class KVXIntItem : public KVXItem
{
public:
    explicit KVXIntItem(int value = 0)
        : m_value(value)
    {
    }
    KVXItem *copy() const override { return new KVXIntItem(*this); }
    int toInt() const override { return m_value; }
    double toDouble() const override { return m_value; }
    QString toString() const override;
    QVariant toVariant() const override { return m_value; }
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    friend class KVXItem;
    int m_value;
    QString m_text; // the text read from the file; null once the program sets a value
};

class KVXDoubleItem : public KVXItem
{
public:
    explicit KVXDoubleItem(double value = 0)
        : m_value(value)
    {
    }
    KVXItem *copy() const override { return new KVXDoubleItem(*this); }
    int toInt() const override;
    double toDouble() const override { return m_value; }
    QString toString() const override;
    QVariant toVariant() const override { return m_value; }
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    friend class KVXItem;
    double m_value;
    QString m_text;
};

class KVXStringItem : public KVXItem
{
public:
    explicit KVXStringItem(const QString &value = QString())
        : m_value(value)
    {
    }
    KVXItem *copy() const override { return new KVXStringItem(*this); }
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override { return m_value; }
    QVariant toVariant() const override { return m_value; }
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    QString m_value;
};
