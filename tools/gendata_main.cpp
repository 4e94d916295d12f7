// gendata: writes a synthetic extracted game-data folder (pl/ and wp/) for
// demos and manual testing.
//
//   gendata <root> [--looks N] [--files N] [--bytes N] [--weapons N] [--parts N] [--one-gender]

#include "gamedata.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

// Copies one numeric option into value. An option that was not given leaves value alone and still
// succeeds, which is how main's defaults survive. Text that is not a whole number, or is below 0,
// prints a message and returns false, again with value unchanged.
bool readCount(const QCommandLineParser &parser, const QString &option, qint64 &value)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const qint64 n = parser.value(option).toLongLong(&ok);
    if (!ok || n < 0) {
        QTextStream(stderr) << "gendata: --" << option << " needs a number of 0 or more, not \""
                            << parser.value(option) << "\"\n";
        return false;
    }
    value = n;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("gendata"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes synthetic extracted game data (pl/ and wp/) under <root>."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("root"), QStringLiteral("Folder to write the tree into."));
    parser.addOptions({
        {QStringLiteral("looks"), QStringLiteral("Armor looks per gender, from the start of the armor table."),
         QStringLiteral("N")},
        {QStringLiteral("files"), QStringLiteral("Files in each mod/ folder."), QStringLiteral("N")},
        {QStringLiteral("bytes"), QStringLiteral("Size of each file in bytes."), QStringLiteral("N")},
        {QStringLiteral("weapons"), QStringLiteral("Weapon models per weapon type."), QStringLiteral("N")},
        {QStringLiteral("parts"), QStringLiteral("Weapon parts per weapon type."), QStringLiteral("N")},
        {QStringLiteral("one-gender"), QStringLiteral("Write the female armor folder only.")},
    });
    // Handles --help and unknown options itself by printing and ending the process, so the code
    // below sees only options that parsed.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        QTextStream(stderr) << "gendata: give exactly one root folder\n" << parser.helpText();
        return 2;
    }

    gendata::TreeOptions options;
    // The defaults come from TreeOptions and are widened to qint64, so one reader serves every
    // count and large input can be capped before it is narrowed.
    qint64 looks = options.armorLooks;
    qint64 files = options.sizes.filesPerPiece;
    qint64 bytes = options.sizes.bytesPerFile;
    qint64 weapons = options.weaponsPerType;
    qint64 parts = options.partsPerType;
    // Stops at the first bad option, before anything has been written.
    if (!readCount(parser, QStringLiteral("looks"), looks) || !readCount(parser, QStringLiteral("files"), files)
        || !readCount(parser, QStringLiteral("bytes"), bytes) || !readCount(parser, QStringLiteral("weapons"), weapons)
        || !readCount(parser, QStringLiteral("parts"), parts))
        return 2;
    // The cap must come before the cast: 5000000000 does not fit an int, but becomes 100000 here.
    // writeExtractedTree limits looks further, to the length of the armor table.
    options.armorLooks = static_cast<int>(qMin<qint64>(looks, 100000));
    options.sizes.filesPerPiece = static_cast<int>(qMin<qint64>(files, 1000000));
    // Stays 64-bit, so it needs no cap. With 0 the files are still created and listed, but empty.
    options.sizes.bytesPerFile = bytes;
    options.weaponsPerType = static_cast<int>(qMin<qint64>(weapons, 100000));
    options.partsPerType = static_cast<int>(qMin<qint64>(parts, 100000));
    // With the other defaults, a piece gets 8 mod files and 6 others, so a look has 5 * 14 = 70
    // files. Four looks make 280 armor files for one gender and 560 for both.
    options.bothGenders = !parser.isSet(QStringLiteral("one-gender"));

    const QString root = positional.first();
    // Holds only the files written in full; a failed one is left out after a warning. If nothing
    // was written, the root folder is still created.
    const QStringList written = gendata::writeExtractedTree(root, options);
    qint64 total = 0;
    // Paths in the list are relative to root, so it is put back in front. Sizes are read from disk
    // rather than computed from the options.
    for (const QString &relative : written)
        total += QFileInfo(root + QLatin1Char('/') + relative).size();

    QTextStream(stdout) << "Wrote " << written.size() << " files, " << total << " bytes, under "
                        << QFileInfo(root).absoluteFilePath() << "\n";
    return 0;
}
