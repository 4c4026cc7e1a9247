/*
 * Writes cells as UTF-8 text through a stream on a file, both owned by the object. open() starts
 * afresh, the operators append to the stream and write nothing while there is none, and finish()
 * flushes, keeps the result and closes. Strings and variants are quoted, other values go out bare.
 */
#include "csvfile.h"

CSVFile::CSVFile(QObject *parent)
    : BaseOutFile(parent)
    , m_locale(QLocale::system())
{
    // Keeps thousands marks out of numbers: 1234.5 becomes 1234.50, with the locale's own decimal
    // sign.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

CSVFile::~CSVFile()
{
    finish();
}

bool CSVFile::open(const QString &fileName)
{
    m_isOpen = false;
    // The stream goes before the file it writes to, since its destructor still flushes into it.
    m_stream.reset();
    m_file.reset(new QFile(fileName));
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) {
        m_errorString = m_file->errorString();
        return false;
    }
    m_stream.reset(new QTextStream(m_file.get()));
    // UTF-8 whatever the locale: a locale codec cannot write every name and silently replaces what
    // it cannot encode.
    m_stream->setCodec("UTF-8");
    m_isOpen = true;
    m_finished = false;
    m_errorString.clear();
    return true;
}

CSVFile &CSVFile::operator<<(int value)
{
    if (m_stream)
        *m_stream << QString::number(value);
    return *this;
}

CSVFile &CSVFile::operator<<(double value)
{
    if (m_stream)
        *m_stream << m_locale.toString(value, 'f', m_precision);
    return *this;
}

CSVFile &CSVFile::operator<<(QChar value)
{
    if (m_stream)
        *m_stream << value;
    return *this;
}

CSVFile &CSVFile::operator<<(const QString &value)
{
    writeQuoted(value);
    return *this;
}

CSVFile &CSVFile::operator<<(const QVariant &value)
{
    // Floating values are picked out because the variant's own toString() would apply neither the
    // locale nor the fixed number of decimals.
    const int type = value.userType();
    if (type == QMetaType::Double || type == QMetaType::Float)
        writeQuoted(m_locale.toString(value.toDouble(), 'f', m_precision));
    else
        writeQuoted(value.toString());
    return *this;
}

void CSVFile::writeQuoted(const QString &text)
{
    if (!m_stream)
        return;
    QString quoted = text;
    // Semicolons are dropped and quotes doubled: a;b"c is written as "ab""c".
    quoted.remove(QLatin1Char(';'));
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    *m_stream << QLatin1Char('"') << quoted << QLatin1Char('"');
}

CSVFile &CSVFile::incCol(unsigned short count)
{
    if (m_stream)
        *m_stream << QString(count, separator());
    return *this;
}

CSVFile &CSVFile::incRow(unsigned short count)
{
    if (m_stream)
        *m_stream << QString(count, endl());
    return *this;
}

bool CSVFile::finish()
{
    if (m_finished)
        return m_result;
    m_finished = true;
    if (!m_isOpen || !m_stream) {
        m_result = false;
        if (m_errorString.isEmpty())
            m_errorString = QStringLiteral("The file is not open");
        return m_result;
    }
    // Two buffers are emptied in turn, the stream's into the file and the file's to the system, so
    // that a write error shows before the result is fixed.
    m_stream->flush();
    const bool streamOk = m_stream->status() == QTextStream::Ok;
    const bool flushed = m_file->flush();
    m_result = streamOk && flushed && m_file->error() == QFileDevice::NoError;
    if (!m_result)
        m_errorString = m_file->errorString();
    m_stream.reset();
    m_file->close();
    return m_result;
}
