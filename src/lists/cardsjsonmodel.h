#pragma once

// The account's person cards, a page at a time, with the server's letter index and the three
// find forms: "###X***" (first letter), "###<id>+++" (card id) and a plain name.

#include "carditem.h"
#include "lfjsonmodel.h"

class CardsJSONModel : public LFJSONModel
{
    Q_OBJECT
    Q_PROPERTY(QString alphabet READ alphabet NOTIFY alphabetChanged)

public:
    explicit CardsJSONModel(QObject *parent = nullptr);

    QString alphabet() const { return m_alphabet; }
    bool findAfterAppend() const { return m_findAfterAppend; }

    static QString letterFindValue(QChar letter);
    static QString idFindValue(int id);

    QSharedPointer<BaseItem> createItem() const override;
    QVariant getCustomData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant getDecoration(int row, int column) const override;
    bool processDrops(const QVector<int> &ids, const QModelIndex &parent) override;
    int getIdByFindValue() const override;
    Q_INVOKABLE void clearItems() override;

public slots:
    void fullRefresh() override;

signals:
    void alphabetChanged();
    void dropped(int fromid, int toid);

protected:
    void prepareRequest(QString &method, QJsonObject &params,
                        const QSharedPointer<JSONRequest> &request) const override;
    bool parseResponse(const QJsonValue &result, QSharedPointer<JSONRequest> &request) override;

private:
    void setAlphabet(const QString &alphabet);

    QString m_alphabet;
    bool m_findAfterAppend = false;
    int m_sexNameRole = 0;
    int m_birthdayStringRole = 0;
};
