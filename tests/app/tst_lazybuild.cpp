// Windows built on first need: while the start-up creates its windows their building steps wait,
// and they run, in order, the first time a window is shown, run as a modal window or looked up
// by its global name, or when the program builds the waiting ones after the gate is painted.
// Outside the start-up a window is whole when its constructor returns.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/Showing.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// A window of two layers, each handing one building step over, as a pattern and the archive
// window on it do; it notes what had been built by the time its show handler ran.
class Layered : public Showing<QWidget> {
public:
    QStringList steps;
    QStringList builtWhenShown;
    explicit Layered(const QString &name)
    {
        setObjectName(name);
        LazyBuild::later(this, [this] {
            steps.append(QStringLiteral("base"));
            auto *e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("txtCampo"));
        });
        LazyBuild::later(this, [this] { steps.append(QStringLiteral("window")); });
    }

protected:
    void shown() override { builtWhenShown = steps; }
};

struct Deferring {
    Deferring() { LazyBuild::setDeferring(true); }
    ~Deferring() { LazyBuild::setDeferring(false); }
};

const QStringList kBoth = {QStringLiteral("base"), QStringLiteral("window")};

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

}  // namespace

class TestLazyBuild : public QObject {
    Q_OBJECT
private slots:
    void init() { fx = std::make_unique<TestSupport::Fixture>(); }
    void cleanup()
    {
        while (LazyBuild::buildNext()) {
        }
        fx.reset();
    }

    void outsideStartUpBuildsAtOnce()
    {
        Layered w(QStringLiteral("frmUno"));
        QCOMPARE(w.steps, kBoth);
        QVERIFY(!LazyBuild::waiting(&w));
        QVERIFY(w.findChild<QLineEdit *>(QStringLiteral("txtCampo")));
    }

    void firstNeedBuildsInOrder_data()
    {
        QTest::addColumn<QString>("need");
        QTest::newRow("shown") << "show";
        QTest::newRow("run as a modal window") << "modal";
        QTest::newRow("looked up by its global name") << "find";
        QTest::newRow("asked of the registry again") << "create";
        QTest::newRow("built after the gate") << "idle";
    }
    void firstNeedBuildsInOrder()
    {
        QFETCH(QString, need);
        static int n = 0;
        const QString cls = QStringLiteral("TfrmProva%1").arg(++n);
        const QString global = cls.mid(1);
        Layered *w = nullptr;
        WindowRegistry::add(qPrintable(cls), qPrintable(global), [&w, global]() -> QWidget * {
            w = new Layered(global);
            return w;
        });
        {
            Deferring d;
            QVERIFY(WindowRegistry::createAll({cls}).size() == 1);
        }
        std::unique_ptr<QWidget> owned(w);
        QVERIFY(w->steps.isEmpty());
        QVERIFY(LazyBuild::waiting(w));
        QVERIFY(!w->findChild<QLineEdit *>(QStringLiteral("txtCampo")));

        if (need == QLatin1String("show")) {
            w->show();
            QCOMPARE(w->builtWhenShown, kBoth);  // built before its show handler ran
        } else if (need == QLatin1String("modal")) {
            QWidget *seen = nullptr;
            fx->rec->modalScripts.enqueue([&seen](QWidget *m) { seen = m->findChild<QLineEdit *>(QStringLiteral("txtCampo")); });
            Platform::runModal(w);
            QVERIFY(seen);
        } else if (need == QLatin1String("find")) {
            QCOMPARE(WindowRegistry::find(global), w);
        } else if (need == QLatin1String("create")) {
            QCOMPARE(WindowRegistry::create(cls), w);
        } else {
            LazyBuild::buildAllInIdleTime(0);
            QTRY_VERIFY(!LazyBuild::waiting(w));
        }
        QCOMPARE(w->steps, kBoth);
        QVERIFY(w->findChild<QLineEdit *>(QStringLiteral("txtCampo")));
        QVERIFY(!LazyBuild::waiting(w));

        // Once built, nothing runs again.
        w->hide();
        w->show();
        WindowRegistry::find(global);
        QCOMPARE(w->steps, kBoth);
        WindowRegistry::reset();
    }

    void destroyedBeforeNeedIsForgotten()
    {
        const int before = LazyBuild::waitingCount();
        {
            Deferring d;
            Layered w(QStringLiteral("frmDue"));
            QCOMPARE(LazyBuild::waitingCount(), before + 1);
        }
        QCOMPARE(LazyBuild::waitingCount(), before);
    }

    // The program itself: at the gate the archive windows exist with their contents still to
    // build; the program then builds them while the gate waits for the password, and a window
    // opened before that is whole when it shows.
    void startUp()
    {
        QWidget *gate = Startup::createWindowsAndShowGate();
        QVERIFY(gate && gate->isVisible());
        QWidget *books = topLevel(QStringLiteral("frmLibri"));
        QWidget *projects = topLevel(QStringLiteral("frmReferti"));
        QVERIFY(books && projects);
        QVERIFY(LazyBuild::waiting(books));
        QVERIFY(LazyBuild::waiting(projects));
        QVERIFY(!books->findChild<QLineEdit *>(QStringLiteral("txtTitolo")));

        projects->show();
        QVERIFY(!LazyBuild::waiting(projects));
        QVERIFY(projects->findChild<QWidget *>(QStringLiteral("txtDescrizione")));
        projects->hide();

        QTRY_COMPARE_WITH_TIMEOUT(LazyBuild::waitingCount(), 0, 20000);
        QVERIFY(books->findChild<QLineEdit *>(QStringLiteral("txtTitolo")));
        QVERIFY(fx->rec->messages.isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible() || w == gate, qPrintable(w->objectName()));
    }

private:
    std::unique_ptr<TestSupport::Fixture> fx;
};

QTEST_MAIN(TestLazyBuild)
#include "tst_lazybuild.moc"
