#pragma once

// The scan kinds the user can start, with their display names (the main kinds named by the
// account's options), as a list model of the shown kinds and as a name table of all kinds.
// Process-wide; GUI thread only. The program's start-up registers it with the other translated
// tables (ProgramTranslatedTables), so the start language's choice creates it and each later
// switch, like each login, builds its rows again.

#include "expitemtype.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QVector>
#include <functional>

class ExpTypesModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        TypeRole = Qt::UserRole + 1,
        NameRole,
        IconRole
    };

    explicit ExpTypesModel(QObject *parent = nullptr);
    ~ExpTypesModel() override;

    static ExpTypesModel *instance();
    static bool exists() { return s_instance != nullptr; }
    static void free();

    void loadItems();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QString getExpName(ExperimentTypes::Type type) const;
    Q_INVOKABLE bool visible(ExperimentTypes::Type type) const;
    Q_INVOKABLE ExpItemType *get(int position) const;
    Q_INVOKABLE bool isEmpty() const { return m_shown == 0; }
    Q_INVOKABLE void onlyShowItems(const QVariantList &kinds);
    Q_INVOKABLE void hideItems(const QVariantList &kinds, bool hide);

private:
    ExpItemType *shownRow(int row) const;
    int countShown() const;
    void setVisibility(const std::function<bool(ExpItemType *)> &visibleFor);

    static ExpTypesModel *s_instance;
    QVector<ExpItemType *> m_rows;
    int m_shown = 0;
};
