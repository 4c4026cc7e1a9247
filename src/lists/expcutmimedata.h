#pragma once

// The clipboard data of a Cut in a scan list. Pasting trusts only this object: another program
// can put any ids under the same mime type, but only a Cut made here leaves an instance of this
// class in the clipboard, and the ids come from the object, not from the bytes. A Cut ends with
// the scan lists of the window it was made in (at log-out), so it never outlives its account.

#include <QMimeData>
#include <QVector>

class ExpCutMimeData : public QMimeData
{
    Q_OBJECT

public:
    ExpCutMimeData(const QString &format, const QByteArray &bytes, const QVector<int> &ids)
        : m_ids(ids)
    {
        setData(format, bytes);
    }

    QVector<int> ids() const { return m_ids; }

    // Whether the clipboard still holds this program's own Cut and it names the scan. A paste
    // onto a card moves scans the shown list no longer holds (choosing the card reloads it), so
    // this is what vouches for them.
    static bool clipboardHolds(int id);

private:
    QVector<int> m_ids;
};
