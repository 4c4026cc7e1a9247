#pragma once

// The settings store: one INI file ("config.ini" in the data folder) behind typed getters with
// defaults. Loaded once by the engine's start-up, written by QSettings' deferred save (through a
// temporary file renamed over the old one, so an interrupted save never leaves a broken file)
// and at the latest when the store is released at shutdown.
//
// Before load() the getters give the empty value of their type (pictures and JSON their
// defaults) and the setters do nothing. Pictures, JSON objects and lists are stored as Base64
// text; lists use QDataStream version 17 (Qt 5.6), big-endian. The store adds no locking: use it
// from the GUI thread.

#include "singleton.h"

#include <QColor>
#include <QDataStream>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QPoint>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

class AppConfig : public Singleton<AppConfig>
{
    Q_OBJECT

public:
    explicit AppConfig(QObject *parent = nullptr);
    ~AppConfig() override;

    Q_INVOKABLE void load(const QString &path);
    Q_INVOKABLE bool isLoaded() const { return m_settings != nullptr; }
    Q_INVOKABLE QString fileName() const;
    // Writes pending changes now; false when the file could not be written.
    Q_INVOKABLE bool sync();
    // While held, changes stay in memory (the getters see them) and QSettings' deferred save
    // waits; releasing writes what is pending. The start-up holds them so that no disk flush
    // delays the first window. sync() and the release at shutdown write either way.
    void holdWrites(bool hold);
    bool writesHeld() const { return m_writesHeld; }

    Q_INVOKABLE QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    Q_INVOKABLE QString stringValue(const QString &key, const QString &defaultValue = QString()) const;
    Q_INVOKABLE bool boolValue(const QString &key, bool defaultValue = false) const;
    Q_INVOKABLE int intValue(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE qlonglong int64Value(const QString &key, qlonglong defaultValue = 0) const;
    Q_INVOKABLE uint unsignedIntValue(const QString &key, int defaultValue = 0) const;
    Q_INVOKABLE double doubleValue(const QString &key, double defaultValue = 0.0) const;
    Q_INVOKABLE QColor colorValue(const QString &key, const QColor &defaultcolor = QColor()) const;
    Q_INVOKABLE QPoint pointValue(const QString &key, const QPoint &defaultpoint = QPoint()) const;
    Q_INVOKABLE QPixmap pixmapValue(const QString &key, const QPixmap &defaultPixmap = QPixmap()) const;
    Q_INVOKABLE QImage imageValue(const QString &key, const QImage &defaultImage = QImage()) const;
    Q_INVOKABLE QJsonObject jsonValue(const QString &key,
                                      const QJsonObject &defaultJSON = QJsonObject()) const;

    Q_INVOKABLE void setValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void setPixmap(const QString &key, const QPixmap &pix, const char *format = nullptr,
                               int quality = -1);
    Q_INVOKABLE void setImage(const QString &key, const QImage &image, const char *format = nullptr,
                              int quality = -1);
    Q_INVOKABLE void setJson(const QString &key, const QJsonObject &value);
    Q_INVOKABLE void remove(const QString &key);

    Q_INVOKABLE bool contains(const QString &key) const;
    Q_INVOKABLE QStringList childKeys() const;
    Q_INVOKABLE void beginGroup(const QString &prefix);
    Q_INVOKABLE void endGroup();

    template<typename T> QList<QPair<QString, T>> keyValue(const QString &key) const;
    template<typename T> void setKeyValue(const QString &key, const QList<QPair<QString, T>> &list);
    // A list as a QDataStream of a count and the entries, at ListStreamVersion unless the key's
    // owner fixes another version.
    template<typename T> QList<T> listValue(const QString &key, int streamVersion = ListStreamVersion) const;
    template<typename T>
    void setListValue(const QString &key, const QList<T> &list, int streamVersion = ListStreamVersion);

    // The stream version of the stored lists (Qt 5.6 to 5.9 format).
    static constexpr int ListStreamVersion = QDataStream::Qt_5_6;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QByteArray listBytes(const QString &key) const;
    void setListBytes(const QString &key, const QByteArray &bytes);

    std::unique_ptr<QSettings> m_settings;
    bool m_writesHeld = false;
    bool m_writeWaiting = false;
};

template<typename T> QList<QPair<QString, T>> AppConfig::keyValue(const QString &key) const
{
    const QByteArray bytes = listBytes(key);
    QDataStream stream(bytes);
    stream.setVersion(ListStreamVersion);
    qint32 count = 0;
    stream >> count;
    // Entries are read one by one (no reserve from the stored count), so a damaged value gives
    // an empty list instead of a huge allocation.
    QList<QPair<QString, T>> result;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QPair<QString, T> entry;
        stream >> entry.first >> entry.second;
        if (stream.status() != QDataStream::Ok)
            return {};
        result.append(entry);
    }
    return result;
}

template<typename T> void AppConfig::setKeyValue(const QString &key, const QList<QPair<QString, T>> &list)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(ListStreamVersion);
    stream << qint32(list.size());
    for (const auto &entry : list)
        stream << entry.first << entry.second;
    setListBytes(key, bytes);
}

template<typename T> QList<T> AppConfig::listValue(const QString &key, int streamVersion) const
{
    const QByteArray bytes = listBytes(key);
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    qint32 count = 0;
    stream >> count;
    QList<T> result;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        T entry;
        stream >> entry;
        if (stream.status() != QDataStream::Ok)
            return {};
        result.append(entry);
    }
    return result;
}

template<typename T> void AppConfig::setListValue(const QString &key, const QList<T> &list, int streamVersion)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << qint32(list.size());
    for (const auto &entry : list)
        stream << entry;
    setListBytes(key, bytes);
}
