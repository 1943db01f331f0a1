// Renders the kit's sheets to PNG files offscreen:
//   kit-gallery [output folder]    (default: ./kit-gallery)
// Each sheet is drawn in English and in Hindi, on a wide and on a narrow
// window, as <folder>/<language>/<sheet>-<wide|narrow>.png. Animations run on
// a clock the program advances, so every picture shows the same moment.

#include "config.h"
#include "l10n/translations.h"
#include "router.h"
#include "session/session_controller.h"
#include "ui/kit_fonts.h"

#include <QAccessible>
#include <QAnimationDriver>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTextStream>
#include <QtMath>

#include <functional>
#include <optional>

namespace {

class ManualAnimationDriver : public QAnimationDriver
{
public:
    void advanceBy(qint64 ms)
    {
        m_elapsed += ms;
        advance();
    }
    qint64 elapsed() const override { return m_elapsed; }

private:
    qint64 m_elapsed = 0;
};

// Set when QML reported a warning: a sheet that draws with errors fails the run.
bool g_qmlWarned = false;

void noteQmlWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg && message.startsWith(QLatin1String("qrc:/")))
        g_qmlWarned = true;
    QTextStream(stderr) << qFormatLogMessage(type, context, message) << '\n';
}

struct Shot
{
    QString sheet;
    // Moment of the sheet's animations to draw, in milliseconds.
    int moment;
    // Saved as this name; the sheet's own name when empty.
    QString name = {};
    // A fixed window height; 0 takes the sheet's own height.
    int height = 0;
};

struct Width
{
    const char *name;
    int pixels;
};

constexpr Width kWidths[] = {{"wide", 1280}, {"narrow", 360}};

// Waits in real time for something outside the animation clock (images
// decoding on their own threads), at most a few seconds.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The first item named `name` under `root`, itself included.
QQuickItem *findNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findNamed(child, name))
            return found;
    }
    return nullptr;
}

// Controls a person can use that a screen reader could not name: reachable
// by Tab or exposed as a control, and visible, without an accessible name.
void collectUnnamedControls(QQuickItem *item, QStringList &unnamed)
{
    if (!item->isVisible())
        return;
    static const QList<QAccessible::Role> controls = {QAccessible::Button, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::EditableText, QAccessible::Slider,
        QAccessible::SpinBox, QAccessible::PageTab, QAccessible::Link, QAccessible::MenuItem};
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(item);
    const bool control = item->activeFocusOnTab() || (accessible && controls.contains(accessible->role()));
    if (control && (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())) {
        unnamed.append(QStringLiteral("%1 \"%2\"")
                           .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName()));
    }
    for (QQuickItem *child : item->childItems())
        collectUnnamedControls(child, unnamed);
}

// A router over nobody signed in, so that views show their links to other
// pages.
qv::Router *galleryRouter()
{
    static qv::SignedOutNotices notices;
    static qv::SessionController sessions({}, nullptr, nullptr, notices);
    static qv::Router router(sessions, QStringLiteral("/welcome"));
    return &router;
}

// Shows the sheet `height` high (its own height when 0) and plays its
// animations to the shot's moment. Gives the height the sheet asks for.
std::optional<int> show(QQuickView &view, ManualAnimationDriver &driver, const Shot &shot,
    const QString &language, const Width &width, int height)
{
    view.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("language"), language}});
    view.setSource(QUrl(QStringLiteral("qrc:/kit-gallery/%1.qml").arg(shot.sheet)));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError &error : view.errors())
            QTextStream(stderr) << error.toString() << '\n';
        return std::nullopt;
    }
    QQuickItem *root = view.rootObject();
    if (root->metaObject()->indexOfProperty("router") >= 0)
        root->setProperty("router", QVariant::fromValue(static_cast<QObject *>(galleryRouter())));
    view.resize(width.pixels, height);
    view.show();
    if (!waitFor([&] { return view.isExposed(); }))
        return std::nullopt;
    // Sheets whose content loads outside the clock say when they are ready.
    if (root->property("ready").isValid() && !waitFor([&] { return root->property("ready").toBool(); }))
        QTextStream(stderr) << shot.sheet << ": not ready, drawn anyway\n";
    // A sheet may name an item (by the object names on its way down) that
    // the mouse pointer rests on, to show its hover state.
    if (const QStringList path = root->property("hoverPath").toStringList(); !path.isEmpty()) {
        QQuickItem *target = root;
        for (const QString &name : path)
            target = target ? findNamed(target, name) : nullptr;
        if (target) {
            const QPointF centre = target->mapToScene({target->width() / 2, target->height() / 2});
            QMouseEvent move(QEvent::MouseMove, centre, view.mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QCoreApplication::sendEvent(&view, &move);
        } else {
            QTextStream(stderr) << shot.sheet << ": nothing to hover at " << path.join(u'/') << '\n';
        }
    }
    for (int played = 0; played < shot.moment; played += 16) {
        driver.advanceBy(qMin(16, shot.moment - played));
        QCoreApplication::processEvents();
    }
    return qMax(200, qCeil(root->implicitHeight()));
}

bool render(const Shot &shot, const QString &language, const Width &width, const QDir &out)
{
    int height = shot.height;
    if (height == 0) {
        // A first showing finds the sheet's height; the picture is drawn in
        // a window made that high from the start, as a window system may
        // answer a later resize only after the picture is taken.
        ManualAnimationDriver driver;
        driver.install();
        const auto uninstall = qScopeGuard([&] { driver.uninstall(); });
        QQuickView view;
        const std::optional<int> measured = show(view, driver, shot, language, width, 800);
        if (!measured)
            return false;
        height = *measured;
    }
    // A fresh clock per picture: every sheet starts at its own moment 0.
    ManualAnimationDriver driver;
    driver.install();
    const auto uninstall = qScopeGuard([&] { driver.uninstall(); });
    QQuickView view;
    if (!show(view, driver, shot, language, width, height))
        return false;
    QStringList unnamed;
    collectUnnamedControls(view.contentItem(), unnamed);
    if (!unnamed.isEmpty()) {
        QTextStream(stderr) << shot.sheet << ": controls without an accessible name: " << unnamed.join(u", ")
                            << '\n';
        return false;
    }
    const QString file = out.filePath(
        QStringLiteral("%1/%2-%3.png")
            .arg(language, shot.name.isEmpty() ? shot.sheet : shot.name, QLatin1String(width.name)));
    if (!view.grabWindow().save(file)) {
        QTextStream(stderr) << "Could not write " << file << '\n';
        return false;
    }
    QTextStream(stdout) << file << '\n';
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The graphical effects (gradients, masks, shadows) need OpenGL, which the
    // offscreen platform lacks: scripts/kit-gallery.sh runs this under a
    // private X server. Without one the pictures lack those effects.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // One thread, so that the program's clock drives every animation.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(noteQmlWarnings);
    // The program runs in the desktop layout, so that is what the kit shows.
    qv::setDesktopBuild();
    qv::installTheme();

    const QDir out(app.arguments().value(1, QStringLiteral("kit-gallery")));
    const QList<Shot> shots = {
        {QStringLiteral("TokensSheet"), 0, QStringLiteral("tokens")},
        {QStringLiteral("IconsSheet"), 0, QStringLiteral("icons")},
        {QStringLiteral("ComponentsSheet"), 1500, QStringLiteral("components")},
        {QStringLiteral("StatesSheet"), 700, QStringLiteral("states")},
        {QStringLiteral("ErrorsSheet"), 400, QStringLiteral("errors")},
        {QStringLiteral("ConfirmSheet"), 600, QStringLiteral("confirm"), 640},
        {QStringLiteral("MessageSheet"), 800, QStringLiteral("message"), 360},
        {QStringLiteral("SplashSheet"), 300, QStringLiteral("splash-0300"), 640},
        {QStringLiteral("SplashSheet"), 900, QStringLiteral("splash-0900"), 640},
        {QStringLiteral("SplashSheet"), 1600, QStringLiteral("splash-1600"), 640},
        {QStringLiteral("SplashSheet"), 2150, QStringLiteral("splash-2150"), 640},
        {QStringLiteral("NavSheet"), 600, QStringLiteral("navigation")},
        {QStringLiteral("ProgressSheet"), 1500, QStringLiteral("progress")},
        {QStringLiteral("PicturesSheet"), 400, QStringLiteral("pictures")},
        {QStringLiteral("BidiSheet"), 0, QStringLiteral("bidi-text")},
        {QStringLiteral("TestsSheet"), 600, QStringLiteral("tests")},
    };

    qv::Translations translations;
    bool ok = true;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("hi")}) {
        translations.apply(language);
        out.mkpath(language);
        for (const Shot &shot : shots) {
            for (const Width &width : kWidths)
                ok = render(shot, language, width, out) && ok;
        }
    }
    return ok && !g_qmlWarned ? 0 : 1;
}
