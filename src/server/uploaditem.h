/*
 * Keeps the data of one scan file together with the state of its upload. UploadModel fills a
 * record on reload and later changes its status and error text together; the table and its
 * delegate read canUpload() to decide whether the row has buttons.
 */
#pragma once

// One offline scan file waiting in the upload list: a list record whose properties are its
// columns and roles.

#include "baseitem.h"
#include "experimenttypes.h"

#include <QString>

class UploadItem : public BaseItem
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(ExperimentTypes::Type type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(UploadItem::Status status READ status WRITE setStatus NOTIFY statusChanged)
    Q_PROPERTY(QString chipId READ chipId WRITE setChipId NOTIFY chipIdChanged)
    Q_PROPERTY(QString errorcode READ errorcode WRITE setErrorcode NOTIFY errorcodeChanged)
    Q_PROPERTY(bool isofflineedit READ isofflineedit WRITE setIsofflineedit NOTIFY isofflineeditChanged)

public:
    // UploadModel can set UPLOADING and ERROR_UPLOAD back to NOT_UPLOADED; neither of its resets
    // touches UPLOADED.
    enum Status
    {
        NOT_UPLOADED = 0,
        UPLOADED = 1,
        UPLOADING = 2,
        ERROR_UPLOAD = 3
    };
    Q_ENUM(Status)

    explicit UploadItem(QObject *parent = nullptr);

    // "creation time (local) person", trimmed.
    QString name() const { return m_name; }
    void setName(const QString &name);
    ExperimentTypes::Type type() const { return m_type; }
    void setType(ExperimentTypes::Type type);
    // The absolute path of the scan file.
    QString path() const { return m_path; }
    void setPath(const QString &path);
    Status status() const { return m_status; }
    void setStatus(Status status);
    QString chipId() const { return m_chipId; }
    void setChipId(const QString &chipId);
    // The error text shown in the status column of a failed upload.
    QString errorcode() const { return m_errorcode; }
    void setErrorcode(const QString &errorcode);
    // Set by the model from isEditableKind() when the file is loaded; a later setType() does not
    // recompute it.
    bool isofflineedit() const { return m_isofflineedit; }
    void setIsofflineedit(bool editable);

    // A failed file counts as well, so it keeps its buttons and can be tried again.
    // UploadModel::nextUploadItemIndex() is stricter and passes over failed rows.
    bool canUpload() const { return m_status == NOT_UPLOADED || m_status == ERROR_UPLOAD; }
    static bool isEditableKind(ExperimentTypes::Type type)
    {
        return type == ExperimentTypes::FULL_SCAN || type == ExperimentTypes::STRESSTEST_SCAN
            || type == ExperimentTypes::ONEFINGER_SCAN;
    }

signals:
    void nameChanged();
    void typeChanged();
    void pathChanged();
    void statusChanged();
    void chipIdChanged();
    void errorcodeChanged();
    void isofflineeditChanged();

private:
    QString m_name;
    ExperimentTypes::Type m_type = ExperimentTypes::UNKNOWN_SCAN;
    QString m_path;
    // A new record starts as waiting, so reload() does not need to set the status.
    Status m_status = NOT_UPLOADED;
    QString m_chipId;
    QString m_errorcode;
    bool m_isofflineedit = false;
};
