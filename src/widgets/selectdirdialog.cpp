/*
 * Runs a folder chooser over a file system model and remembers the last accepted folder in the
 * settings. The constructor loads the remembered folder, setFilter starts the model and selects
 * that folder, and the first layout change afterwards scrolls to it. Pressing OK checks the
 * selection and either accepts it or shows a message and stays open. The destructor writes the
 * remembered folder back.
 */
#include "selectdirdialog.h"

#include "appconfig.h"
#include "dialogseam.h"
#include "ui_selectdirdialog.h"
#include "utils.h"
#include "utilsgui.h"

#include <QFileSystemModel>
#include <QInputDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QToolButton>

namespace {
const char *const CurrentPathKey = "selectdirdialog/currentpath";
}

SelectDirDialog::SelectDirDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui_SelectDirDialog)
    , m_model(new QFileSystemModel(this))
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->setupUi(this);
    m_currentPath = AppConfig::instance()->stringValue(QLatin1String(CurrentPathKey), QString());
    // With nothing remembered, the tree starts at the user's documents folder.
    if (m_currentPath.isEmpty())
        m_currentPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    m_newFolderButton = new QToolButton(this);
    m_newFolderButton->setFixedSize(28, 28);
    m_newFolderButton->setText(QString());
    m_newFolderButton->setIcon(QIcon(QStringLiteral(":/images/icons/folder-plus.svg")));
    m_newFolderButton->setIconSize(QSize(24, 24));
    m_newFolderButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_newFolderButton->setToolTip(tr("New folder"));
    connect(m_newFolderButton, &QToolButton::clicked, this, &SelectDirDialog::createDirClicked);
    m_ui->DirTreeView->setModel(m_model);
    // Leaves only the name column; 1 to 3 are the model's size, type and date.
    for (int column = 1; column <= 3; ++column)
        m_ui->DirTreeView->hideColumn(column);
    connect(m_model, &QFileSystemModel::layoutChanged, this, &SelectDirDialog::onLayoutChanged);
    centerWindowOnDesktop(this);
}

// The remembered path changes only when a folder is accepted, so cancelling stores the path the
// dialog started with.
SelectDirDialog::~SelectDirDialog()
{
    AppConfig::instance()->setValue(QLatin1String(CurrentPathKey), m_currentPath);
    delete m_ui;
}

QString SelectDirDialog::path(const QString &title, const QString &filter, QWidget *parent)
{
    QString chosen;
    {
        // The inner scope destroys the dialog, and so saves its path, before the result is
        // returned.
        SelectDirDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setFilter(filter);
        if (DialogSeam::exec(&dialog) == QDialog::Accepted)
            chosen = dialog.chosenPath();
    }
    return chosen;
}

// Needed even with an empty filter, because it also sets the model's root and selects the starting
// folder. An empty root path shows the whole file system.
void SelectDirDialog::setFilter(const QString &filter)
{
    m_filter = filter;
    if (!filter.isEmpty()) {
        m_model->setNameFilters(QStringList { filter });
        // Files that do not match are hidden instead of greyed out.
        m_model->setNameFilterDisables(false);
    }
    m_model->setRootPath(QString());
    // Set before the selection so that the next layout change is taken as the end of start-up.
    m_startingUp = true;
    m_ui->DirTreeView->setCurrentIndex(m_model->index(m_currentPath));
}

void SelectDirDialog::onLayoutChanged()
{
    if (!m_startingUp)
        return;
    m_startingUp = false;
    // Waits for the event loop so that other handlers of the same signal finish before scrolling.
    // With this as context, the call is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, this, [this] {
        m_ui->DirTreeView->scrollTo(m_ui->DirTreeView->currentIndex(), QAbstractItemView::PositionAtCenter);
        placeNewFolderButton();
        emit treeReady();
    });
}

// The button is positioned by hand over the tree, so showing, resizing and the first layout must
// each call this. It shifts left by the scroll bar's width when that is visible, and is raised so
// the tree does not cover it.
void SelectDirDialog::placeNewFolderButton()
{
    const QTreeView *tree = m_ui->DirTreeView;
    int x = tree->geometry().right() - m_newFolderButton->width() - 2;
    if (tree->verticalScrollBar()->isVisible())
        x -= tree->verticalScrollBar()->width();
    m_newFolderButton->move(x, tree->geometry().top() + 2);
    m_newFolderButton->raise();
}

void SelectDirDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    placeNewFolderButton();
}

void SelectDirDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeNewFolderButton();
}

// Both separators are refused on each platform. Only the exact names "." and ".." are barred, so
// "a..b" passes.
bool SelectDirDialog::isPlainFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

void SelectDirDialog::createDirClicked()
{
    QModelIndex folder = m_ui->DirTreeView->currentIndex();
    if (!folder.isValid())
        return;
    // With a file selected, the new folder goes into the folder that holds it.
    if (!m_model->isDir(folder)) {
        folder = folder.parent();
        if (!folder.isValid() || !m_model->isDir(folder))
            return;
    }
    QInputDialog input(this);
    input.setWindowTitle(tr("Enter folder name"));
    input.setLabelText(tr("Name"));
    input.setInputMode(QInputDialog::TextInput);
    if (DialogSeam::exec(&input) != QDialog::Accepted)
        return;
    // Trimming turns a name of blanks into an empty one, which is refused below.
    const QString name = input.textValue().trimmed();
    // The name is one new folder inside the chosen one, never a path that leads elsewhere.
    if (!isPlainFolderName(name))
        return;
    const QModelIndex created = m_model->mkdir(folder, name);
    // A failed mkdir gives an invalid index, and the selection then stays where it was.
    if (created.isValid())
        m_ui->DirTreeView->setCurrentIndex(created);
}

// Follows Qt's on_object_signal naming for automatic connection; there is no explicit connect, so
// renaming the slot or the button box would break the link.
void SelectDirDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (m_ui->buttonBox->standardButton(button) != QDialogButtonBox::Ok)
        return;
    const QModelIndex current = m_ui->DirTreeView->currentIndex();
    if (current.isValid()) {
        m_chosenPath = m_model->filePath(current);
        // A selected file stands for the folder containing it.
        if (!m_model->isDir(current))
            m_chosenPath = QFileInfo(m_chosenPath).absolutePath();
        // With a filter, the folder must hold at least one match. The chosen path is already set
        // by now, but path() reads it only after acceptance.
        if (m_filter.isEmpty() || !listDirectory(m_chosenPath, m_filter, QString(), QDir::Name).isEmpty()) {
            m_currentPath = m_chosenPath;
            accept();
            return;
        }
    }
    // Reached with no selection or no matching file; the dialog stays open for another try.
    DialogSeam::information(this, windowTitle(), tr("Please select valid directory"));
    m_ui->DirTreeView->setFocus();
}
