#pragma once

// A transport that answers every read from a fixed script of bytes and keeps what is written.
// The script counts as arriving later, so the discard-before-write of the base never eats it.

#include "vorxhardware.h"

#include <cstring>

class ScriptHardware : public VorxHardware
{
public:
    explicit ScriptHardware(const QByteArray &script = QByteArray())
        : m_script(script)
    {
    }

    void setScript(const QByteArray &script) { m_script = script; }
    QByteArray written() const { return m_written; }
    QString getName() const override { return QStringLiteral("Script"); }
    bool autoConnect() const override { return false; }
    bool checkConnection() override { return true; }
    qint64 bytesAvailable() const override { return 0; }

protected:
    bool internalOpenDevice() override { return true; }
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_script.size());
        if (n > 0)
            std::memcpy(data, m_script.constData(), static_cast<size_t>(n));
        m_script.remove(0, static_cast<int>(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 size) override
    {
        VorxHardware::writeData(data, size);
        m_written.append(data, static_cast<int>(size));
        return size;
    }

private:
    QByteArray m_script;
    QByteArray m_written;
};
