// Renders every screen of the program, in each of its six languages, to PNG
// files and an HTML index that shows each screen's languages side by side:
//
//     screen-gallery OUTDIR
//         all six languages, one process each, side by side; then the index
//     screen-gallery OUTDIR --language de [QtTest arguments, e.g. render:de/main-menu]
//         one language in this process
//
// Every process runs against a simulated instrument under a throw-away root
// of its own and never touches a real root. The program exits non-zero when
// any screen fails to render; each failure is reported by its picture's name.
#include "Gallery.h"
#include "GalleryIndex.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString LanguageOption = QStringLiteral("--language");

GalleryEntries allEntries()
{
    GalleryEntries entries;
    entries << appEntries() << storeEntries() << testEntries() << powerEntries() << autoEntries() << dataEntries()
            << serviceEntries();
    return entries;
}

// One language in this process: each picture is a QtTest data row, so
// QtTest reports a failure by the picture's name and the others go on.
int renderLanguage(const QString &outDir, const QString &language, const QStringList &testArguments)
{
    QTextStream err(stderr);
    if (!Gallery::languages().contains(language)) {
        err << "screen-gallery: unknown language " << language << "; one of "
            << Gallery::languages().join(QStringLiteral(", ")) << '\n';
        return 2;
    }
    Gallery gallery(outDir, allEntries(), { language });
    // Silent: only failures are reported.
    const QStringList arguments = QStringList { QCoreApplication::applicationFilePath(), QStringLiteral("-silent"),
                                                QStringLiteral("-maxwarnings"), QStringLiteral("0") }
        + testArguments;
    const int failures = QTest::qExec(&gallery, arguments);
    if (failures != 0 || !gallery.failed().isEmpty()) {
        err << "screen-gallery: " << language << ": failed to render: " << gallery.failed().join(QStringLiteral(", "))
            << '\n';
        return 1;
    }
    return 0;
}

// The six languages at once, one process each: most of a picture's time is
// spent waiting (key clicks, sliding panels, the simulated instrument's
// answers), so the processes share the machine well.
int renderAll(const QString &outDir)
{
    QTextStream err(stderr);
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &language : Gallery::languages()) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QCoreApplication::applicationFilePath(), { outDir, LanguageOption, language });
        processes.push_back(std::move(process));
    }
    QStringList failedLanguages;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        QProcess &process = *processes.at(i);
        process.waitForFinished(-1);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            failedLanguages << Gallery::languages().at(int(i));
    }

    const GalleryEntries entries = allEntries();
    const QDir dir(outDir);
    if (!GalleryIndex::write(dir, entries, Gallery::languages())) {
        err << "screen-gallery: cannot write " << dir.filePath(QStringLiteral("index.html")) << '\n';
        return 1;
    }
    int pictures = 0;
    for (const QString &language : Gallery::languages())
        for (const GalleryEntry &e : entries)
            if (QFileInfo::exists(dir.filePath(language + QLatin1Char('/') + e.name + QStringLiteral(".png"))))
                ++pictures;
    err << "screen-gallery: " << entries.size() << " screens in " << Gallery::languages().size() << " languages, "
        << pictures << " pictures; index: " << dir.filePath(QStringLiteral("index.html")) << '\n';
    if (!failedLanguages.isEmpty()) {
        err << "screen-gallery: screens failed to render in " << failedLanguages.join(QStringLiteral(", "))
            << " (named above)\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The same pictures on every machine: offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const QStringList arguments = QCoreApplication::arguments();
    const bool oneLanguage = arguments.size() >= 4 && arguments.at(2) == LanguageOption;
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-'))
        || (arguments.size() > 2 && !oneLanguage)) {
        QTextStream(stderr) << "usage: screen-gallery OUTDIR [--language LANGUAGE [QtTest arguments]]\n"
                               "Renders every screen to OUTDIR/<language>/<screen>.png and writes OUTDIR/index.html.\n";
        return 2;
    }
    const QString outDir = QDir(arguments.at(1)).absolutePath();
    if (!QDir().mkpath(outDir)) {
        QTextStream(stderr) << "screen-gallery: cannot create " << outDir << '\n';
        return 2;
    }
    if (oneLanguage)
        return renderLanguage(outDir, arguments.at(3), arguments.mid(4));
    return renderAll(outDir);
}
