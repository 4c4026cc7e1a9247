// The peer of the cold-start benchmark: a bare Qt Widgets program showing a three-field dialog.
// Like the program, it prints the monotonic clock (ns) once the dialog is on screen and its event
// loop first has nothing left to do, then ends;
// with LUMETRA_STARTUP_PROBE=libraries it prints the shared objects loaded as the dialog appears
// instead.
#include "firstidlewatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QSet>
#include <QTimer>

#include <cstdio>

// Each shared object mapped into this process, once (as the program lists them).
static void printSharedObjects()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QSet<QByteArray> names;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.lastIndexOf('/');
        const QByteArray name = slash < 0 ? QByteArray() : line.mid(slash + 1).trimmed();
        if (name.contains(".so"))
            names.insert(name);
    }
    for (const QByteArray &name : qAsConst(names))
        std::printf("%s\n", name.constData());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("Server"), new QLineEdit(&dialog));
    layout->addRow(QStringLiteral("Login"), new QLineEdit(&dialog));
    auto *password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Password"), password);
    layout->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    // As in the program: the libraries as the dialog appears, the clock once it is idle.
    if (qgetenv("LUMETRA_STARTUP_PROBE") == "libraries") {
        QTimer::singleShot(0, &dialog, [&dialog] {
            printSharedObjects();
            std::fflush(stdout);
            dialog.reject();
        });
    } else {
        FirstIdleWatch::afterShown(&dialog, [&dialog] {
            std::printf("%lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
            std::fflush(stdout);
            dialog.reject();
        });
    }
    dialog.exec();
    return 0;
}
