#pragma once

// Typed values of the scan file tree. A value read from a file keeps the exact text it was read
// with, so that "007" or "1.5" is written back unchanged; values set by the program are written in
// their canonical form (integers in decimal, reals with 10 decimals). Number conversions use the C
// locale whatever the user's locale is.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <memory>

class KVXItem
{
public:
    virtual ~KVXItem() = default;
    virtual KVXItem *copy() const = 0;
    virtual int toInt() const = 0;
    virtual double toDouble() const = 0;
    virtual QString toString() const = 0;
    virtual QVariant toVariant() const = 0;
    // The text as UTF-8, as the writer puts it into the file.
    virtual QByteArray toUtf8() const { return toString().toUtf8(); }
    virtual void setValue(int value) = 0;
    virtual void setValue(double value) = 0;
    virtual void setValue(const QString &value) = 0;

    // Builds the item a file's attribute text becomes: a text for chip identifiers, otherwise an
    // integer, a real or a text by what the text reads as. The item remembers the text.
    static KVXItem *fromFileText(const QString &name, const QString &text);
    // The same for a text known to be plain ASCII without markup characters (a reader's fast path):
    // a long text that cannot be a number, such as a Base64 picture, is kept as the bytes it was.
    // With a buffer that holds the text, a long text is not copied: its item keeps the buffer.
    static KVXItem *fromFileAscii(const QString &name, const char *text, int size,
                                  const std::shared_ptr<const QByteArray> *buffer = nullptr);
};

// The exact text a number was read with. The forms the calculation writes are short and are kept
// inside the item; a longer text is kept as a QString.
class KVXNumberText
{
public:
    bool isNull() const { return m_size == 0 && m_long.isNull(); }
    void setAscii(const char *text, int size);
    void set(const QString &text);
    void clear();
    QString toString() const { return m_size ? QString::fromLatin1(m_short, m_size) : m_long; }
    QByteArray toUtf8() const { return m_size ? QByteArray(m_short, m_size) : m_long.toUtf8(); }

private:
    static constexpr int kShortSize = 23;
    QString m_long;
    char m_short[kShortSize] = {};
    unsigned char m_size = 0;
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
    QByteArray toUtf8() const override;
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    friend class KVXItem;
    int m_value;
    KVXNumberText m_text; // the text read from the file; null once the program sets a value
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
    QByteArray toUtf8() const override;
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    friend class KVXItem;
    double m_value;
    KVXNumberText m_text;
};

class KVXStringItem : public KVXItem
{
public:
    explicit KVXStringItem(const QString &value = QString())
        : m_value(value)
    {
    }
    // Keeps ASCII bytes as they are; the text is made from them when asked for, so a picture read
    // from a file goes to its decoder without a detour through UTF-16.
    static KVXStringItem *fromAscii(const QByteArray &ascii);
    // The same for ASCII bytes inside a buffer that the item keeps alive; they are read (copied)
    // only when the text is asked for.
    static KVXStringItem *fromAsciiView(std::shared_ptr<const QByteArray> buffer, const char *text, int size);

    KVXItem *copy() const override { return new KVXStringItem(*this); }
    int toInt() const override;
    double toDouble() const override;
    QString toString() const override;
    QVariant toVariant() const override { return toString(); }
    QByteArray toUtf8() const override;
    void setValue(int value) override;
    void setValue(double value) override;
    void setValue(const QString &value) override;

private:
    void dropView()
    {
        m_buffer.reset();
        m_view = nullptr;
        m_viewSize = 0;
    }

    QString m_value;
    QByteArray m_ascii; // set instead of m_value for a long ASCII text read from a file
    // Or a view of such a text inside the file's buffer, which m_buffer keeps.
    std::shared_ptr<const QByteArray> m_buffer;
    const char *m_view = nullptr;
    int m_viewSize = 0;
};
