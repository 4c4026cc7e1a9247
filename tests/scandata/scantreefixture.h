#pragma once

// Small scan files built in code for the result loader tests: a person, a scan header and only
// the sections a test fills. Values are stored the way the server writes them (as text).

#include "datafile.h"
#include "kvxdocument.h"

#include <QString>
#include <QTemporaryDir>

class ScanTreeFixture
{
public:
    explicit ScanTreeFixture(int sex = 0)
    {
        KVXNode *user = m_document.createNodePath(QStringLiteral("lumetra/userinfo"));
        user->appendValue(QStringLiteral("name"), QStringLiteral("Test person"));
        user->appendValue(QStringLiteral("sex"), sex);
        user->appendValue(QStringLiteral("birthday"), QStringLiteral("1980-06-15"));
        KVXNode *info = m_document.createNodePath(QStringLiteral("lumetra/expinfo"));
        info->appendValue(QStringLiteral("created"), QStringLiteral("2024-05-01T09:00:00Z"));
        info->appendValue(QStringLiteral("modified"), QStringLiteral("2024-05-01T09:00:00Z"));
    }

    // The node at a "/"-separated path below the root, created on the way.
    KVXNode *node(const QString &path)
    {
        return m_document.createNodePath(QStringLiteral("lumetra/") + path);
    }

    // Sets a value as the text the server would write.
    ScanTreeFixture &set(const QString &path, const QString &key, const QString &text)
    {
        node(path)->appendValue(key, text);
        return *this;
    }
    ScanTreeFixture &set(const QString &path, const QString &key, double value)
    {
        return set(path, key, QString::number(value, 'f', 10));
    }

    // Writes the tree to a file and loads it into the document.
    bool loadInto(DataFile &file, const QString &name = QStringLiteral("scan.kvx"))
    {
        const QString path = m_dir.filePath(name);
        return m_document.save(path) && file.load(path);
    }

private:
    QTemporaryDir m_dir;
    KVXDocument m_document;
};
