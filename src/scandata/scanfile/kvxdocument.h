#pragma once

// The scan file ("kvx"): a markup tree of nodes and typed values (see KVXNode). load() reads any
// well-formed file of that shape; a truncated or malformed file is a failed load whose error text
// names the line, and the tree keeps what was read before the fault. The error text stays until
// the next failed load. save() writes through QSaveFile, so a failed write leaves the old file intact.
// The document is built and changed on one thread; readers on other threads use const access only.

#include "kvxnode.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

class QByteArray;

class KVXDocument
{
public:
    KVXDocument();
    ~KVXDocument();
    KVXDocument(const KVXDocument &) = delete;
    KVXDocument &operator=(const KVXDocument &) = delete;

    KVXNode *rootNode() const { return m_root.get(); }
    QString errorString() const { return m_errorString; }

    bool load(const QString &fileName);
    // Reads a whole file's bytes; the file-based load() ends here. Returns false with the error
    // text set when the bytes are not a complete well-formed tree.
    bool loadData(const QByteArray &data);
    // The same without a copy: the bytes are parsed where they lie and are overwritten.
    bool loadData(QByteArray &&data);
    bool save(const QString &fileName) const;
    QByteArray saveToData() const;
    static void saveObject(QByteArray &out, const KVXNode *node, int indent);

    KVXNode *path(const QString &path) const;
    KVXNode *createNodePath(const QString &path);
    QString stringData(const QString &path, const QString &name, const QString &def) const;
    QDateTime dateTimeData(const QString &path, const QString &name, bool utc) const;

    static void toJSON(const KVXNode *node, QJsonObject &object, const QStringList &excluded);
    QString toJSONString(const QString &path, const QStringList &excluded) const;

    static QByteArray escapeAttribute(const QString &text);

private:
    std::unique_ptr<KVXNode> m_root;
    QString m_errorString;
};
