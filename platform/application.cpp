#include "platform/application.h"

#include <QApplication>
#include <QDialog>
#include <QLibraryInfo>
#include <QPixmapCache>
#include <QSettings>
#include <QTranslator>
#include <exception>

#include "platform/message_boxes.h"
#include "platform/qt_support.h"
#include "platform/tick_count.h"

TApplication Application;

namespace {

constexpr std::uint32_t MillisecondsBetweenPasses = 10;

// The style caches the buttons of every box anew, so the default limit lets memory creep up by 10 MB over many games.
constexpr int StyleCacheKilobytes = 128;

void SpeakFrench() {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    auto* translator = new QTranslator(qApp);
    if (translator->load(french, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

// The forms have fixed places and black texts, which another style or a dark theme would spoil.
void UseOwnLook() {
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont(SansFamilies(), QApplication::font().pointSize()));
    QPalette palette(QColor(240, 240, 240));
    palette.setColor(QPalette::Highlight, Qt::darkCyan);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
    QPixmapCache::setCacheLimit(StyleCacheKilobytes);
}

// Qt's file dialog would store its history in the user's settings.
void KeepNoSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null"); }

}  // namespace

TApplication::TApplication() = default;
TApplication::~TApplication() = default;

void TApplication::Initialize() {
    static char name[] = "quorvex";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);  // they would speak the desktop's language
    toolkit = std::make_unique<QApplication>(argumentCount, arguments);
    QApplication::setDesktopFileName(name);
    terminated = false;
    SpeakFrench();
    UseOwnLook();
    KeepNoSettings();
}

void TApplication::SetTitle(const std::string& title) {
    QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::AddForm(std::unique_ptr<TForm> form, const std::string& className) {
    TForm* owner = forms.empty() ? nullptr : forms.front().get();
    forms.push_back(std::move(form));
    forms.back()->Build(FindFormResource(className, FormResourceType), owner);
}

void TApplication::Run() {
    if (terminated) return;
    MainWindow()->show();
    QApplication::exec();
}

void TApplication::Finalize() {
    while (!forms.empty()) forms.pop_back();  // the dialogs before their owner
    toolkit.reset();
}

void TApplication::ProcessMessagesIfDue() {
    if (GetTickCount() - lastPassTick < MillisecondsBetweenPasses) return;
    QApplication::processEvents();
    lastPassTick = GetTickCount();
}

void TApplication::RunHandler(const std::function<void()>& handler) {
    std::string message;
    try {
        return handler();
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "Une erreur inconnue s'est produite.";
    }
    if (ShowError(message) == TErrorChoice::EndProgram) Terminate();
}

int TApplication::RunModal(QDialog& dialog) { return terminated ? 0 : dialog.exec(); }

void TApplication::Terminate() {
    terminated = true;
    MainWindow()->hide();
    QApplication::exit();
}
