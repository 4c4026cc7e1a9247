// The shared check of form handlers that Qt connects by name, tried on a small dialog of its own:
// wired rightly it finds nothing, and each way a handler can be left unconnected or reached twice
// is named in its answer.
#include "formhandlers.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

namespace {

// How the dialog's handlers are wired besides connectSlotsByName.
enum class Wiring {
    ByName,
    // The button's handler connected by hand as well.
    SecondConnect,
    // The same connection again in the old string form, as a form's <connections> would add it.
    SecondConnectByString,
    // The cancel handler also called from a lambda on the button box's rejected().
    LambdaOnRejected,
    // The button renamed: no object has the signal the handler names.
    ButtonRenamed,
    // connectSlotsByName never called.
    NotConnected,
};

} // namespace

// A dialog with a button and a button box, each with one handler named after it.
class HandlerForm : public QDialog
{
    Q_OBJECT

public:
    explicit HandlerForm(Wiring wiring)
    {
        m_apply = new QPushButton(QStringLiteral("Apply"), this);
        m_apply->setObjectName(wiring == Wiring::ButtonRenamed ? QStringLiteral("applyButtonOld")
                                                                : QStringLiteral("applyButton"));
        m_buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        m_buttons->setObjectName(QStringLiteral("buttons"));
        if (wiring != Wiring::NotConnected)
            QMetaObject::connectSlotsByName(this);
        switch (wiring) {
        case Wiring::SecondConnect:
            connect(m_apply, &QPushButton::clicked, this, &HandlerForm::on_applyButton_clicked);
            break;
        case Wiring::SecondConnectByString:
            connect(m_buttons, SIGNAL(rejected()), this, SLOT(on_buttons_rejected()));
            break;
        case Wiring::LambdaOnRejected:
            connect(m_buttons, &QDialogButtonBox::rejected, this, [this] { on_buttons_rejected(); });
            break;
        default:
            break;
        }
    }

    QPushButton *apply() const { return m_apply; }
    QDialogButtonBox *buttons() const { return m_buttons; }
    int applied = 0;
    int cancelled = 0;

private slots:
    void on_applyButton_clicked() { ++applied; }
    void on_buttons_rejected() { ++cancelled; }

private:
    QPushButton *m_apply = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

class TestFormHandlers : public QObject
{
    Q_OBJECT

private slots:
    void faultsOfAWiring_data();
    void faultsOfAWiring();
    void connectionsCountedPerSignal();
    void namedHandlerThatIsNoSlot();
    void publicHandler();
};

void TestFormHandlers::faultsOfAWiring_data()
{
    QTest::addColumn<int>("wiring");
    QTest::addColumn<QString>("faults");
    // What a click on Apply and one on Cancel run.
    QTest::addColumn<int>("applied");
    QTest::addColumn<int>("cancelled");
    QTest::newRow("connected by name") << int(Wiring::ByName) << QString() << 1 << 1;
    QTest::newRow("a second connect") << int(Wiring::SecondConnect)
                                      << QStringLiteral("on_applyButton_clicked() is connected more than once") << 2
                                      << 1;
    QTest::newRow("rejected() connected twice")
        << int(Wiring::SecondConnectByString) << QStringLiteral("on_buttons_rejected() is connected more than once")
        << 1 << 2;
    QTest::newRow("rejected() reaching it through a lambda")
        << int(Wiring::LambdaOnRejected) << QStringLiteral("on_buttons_rejected() is connected more than once") << 1
        << 2;
    QTest::newRow("a slot without an object")
        << int(Wiring::ButtonRenamed) << QStringLiteral("no object has the signal of on_applyButton_clicked()") << 0
        << 1;
    QTest::newRow("not connected") << int(Wiring::NotConnected)
                                   << QStringLiteral("on_applyButton_clicked() is not connected by name; "
                                                     "on_buttons_rejected() is not connected by name")
                                   << 0 << 0;
}

void TestFormHandlers::faultsOfAWiring()
{
    QFETCH(int, wiring);
    QFETCH(QString, faults);
    QFETCH(int, applied);
    QFETCH(int, cancelled);
    // The user's view first: what one click of each button runs, which the check must account for.
    {
        HandlerForm form(static_cast<Wiring>(wiring));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.apply(), Qt::LeftButton);
        QTest::mouseClick(form.buttons()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QCOMPARE(form.applied, applied);
        QCOMPARE(form.cancelled, cancelled);
    }
    // The check disconnects what it reads, so it gets a dialog of its own.
    HandlerForm form(static_cast<Wiring>(wiring));
    QCOMPARE(byNameHandlerFaults(&form), faults);
}

// Two connections of one signal to one slot by its signature count as two; a signal of another
// object of the form does not count for this one. (A connection to a member function pointer or a
// lambda is listed without its slot: the check finds it by disconnecting, as the rows above show.)
void TestFormHandlers::connectionsCountedPerSignal()
{
    HandlerForm form(Wiring::SecondConnectByString);
    const QMetaObject *meta = form.metaObject();
    const QMetaMethod apply = meta->method(meta->indexOfSlot("on_applyButton_clicked()"));
    const QMetaMethod cancel = meta->method(meta->indexOfSlot("on_buttons_rejected()"));
    const QMetaMethod clicked = QMetaMethod::fromSignal(&QPushButton::clicked);
    const QMetaMethod rejected = QMetaMethod::fromSignal(&QDialogButtonBox::rejected);
    QCOMPARE(connectionCount(form.buttons(), rejected, &form, cancel), 2);
    QCOMPARE(connectionCount(form.apply(), clicked, &form, apply), 1);
    QCOMPARE(connectionCount(form.apply(), clicked, &form, cancel), 0);
    QCOMPARE(connectionCount(form.buttons(), rejected, &form, apply), 0);
}

// A handler the form must have that is a plain function is never connected by name.
void TestFormHandlers::namedHandlerThatIsNoSlot()
{
    HandlerForm form(Wiring::ByName);
    QCOMPARE(byNameHandlerFaults(&form, { "on_applyButton_clicked()", "on_buttons_accepted()" }),
             QStringLiteral("on_buttons_accepted() is not a slot"));
}

// A handler is private unless the caller says it is meant to be public.
void TestFormHandlers::publicHandler()
{
    HandlerForm form(Wiring::ByName);
    QCOMPARE(byNameHandlerFaults(&form, {}, { "on_buttons_rejected()" }),
             QStringLiteral("on_buttons_rejected() has access %1, not %2")
                 .arg(int(QMetaMethod::Private))
                 .arg(int(QMetaMethod::Public)));
}

QTEST_MAIN(TestFormHandlers)
#include "tst_formhandlers.moc"
