#pragma once

// Base of the four-byte commands of the first two device generations: a request frame
// [code, p1, p2, XOR], then a notice, then (for reads) a fixed-size response whose last byte is the
// XOR of the others. One object per command use.

#include <QString>

class VorxCommand
{
public:
    explicit VorxCommand(const QString &name)
        : m_name(name)
    {
    }
    virtual ~VorxCommand() = default;

    QString getCommandName() const { return m_name; }

    virtual QString debugPrint() const = 0;
    virtual void prepareCommand(unsigned char *buffer, unsigned int &length) const = 0;
    virtual unsigned int getResponseSize() const = 0;
    virtual bool parseResponse(unsigned char *data, unsigned int length);
    virtual void resetParams() = 0;

    static unsigned int FillBuf(unsigned char *buffer, unsigned char code, unsigned char p1,
                                unsigned char p2);
    static unsigned char xorOf(const unsigned char *data, unsigned int count);

private:
    QString m_name;
};
