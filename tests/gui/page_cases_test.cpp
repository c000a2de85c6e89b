// Runs every case file under tests/cases through run_page and compares what it
// prints with the expected lines.
//
// A case file holds cases of this form:
//   === name of the case
//   > first argument of run_page (the group)
//   > next step, verbatim (trailing blanks kept)
//   --- exit 0
//   expected line, verbatim
//   ~ expected line whose closing number is compared as a number, to the digits written
// Lines before the first "===" and lines starting with "#" outside the expected
// block are comments. "--- exit N" may be just "---" (exit 0).
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

struct Case {
    QString file;
    QString name;
    QStringList args;
    int exit_code = 0;
    QStringList expected;
};

QList<Case> read_cases(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    QList<Case> cases;
    bool in_expected = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QStringLiteral("=== "))) {
            cases.push_back({QFileInfo(path).fileName(), line.mid(4).trimmed(), {}, 0, {}});
            in_expected = false;
        } else if (cases.isEmpty()) {
            continue;
        } else if (!in_expected && line.startsWith(QStringLiteral("> "))) {
            cases.back().args.push_back(line.mid(2));
        } else if (!in_expected && line.startsWith(QStringLiteral("---"))) {
            in_expected = true;
            const QString rest = line.mid(3).trimmed();
            if (rest.startsWith(QStringLiteral("exit ")))
                cases.back().exit_code = rest.mid(5).toInt();
        } else if (in_expected) {
            // A trailing empty line of the file is not an expected line.
            if (!(line.isEmpty() && i == lines.size() - 1))
                cases.back().expected.push_back(line);
        }
    }
    // Blank lines between cases close the expected block.
    for (auto& c : cases)
        while (!c.expected.isEmpty() && c.expected.back().isEmpty())
            c.expected.pop_back();
    return cases;
}

// "~ label=7.247e-06": the actual line has the same label and a number that
// rounds to the expected one at the expected number's last written digit.
bool matches_approximately(const QString& expected, const QString& actual)
{
    static const QRegularExpression number(QStringLiteral("(-?[0-9.]+(?:e[-+][0-9]+)?)$"));
    const auto e = number.match(expected);
    const auto a = number.match(actual);
    if (!e.hasMatch() || !a.hasMatch())
        return false;
    if (expected.left(e.capturedStart()) != actual.left(a.capturedStart()))
        return false;
    const QString digits = e.captured(1);
    const double want = digits.toDouble();
    const double got = a.captured(1).toDouble();
    // The place of the last written digit.
    QString mantissa = digits.section(QLatin1Char('e'), 0, 0);
    const int exponent = digits.contains(QLatin1Char('e')) ? digits.section(QLatin1Char('e'), 1).toInt() : 0;
    const int decimals = mantissa.contains(QLatin1Char('.')) ? int(mantissa.section(QLatin1Char('.'), 1).size()) : 0;
    const double half_unit = 0.5 * std::pow(10.0, exponent - decimals);
    return std::fabs(got - want) <= half_unit * (1 + 1e-9);
}

}  // namespace

class PageCases : public QObject {
    Q_OBJECT

private slots:
    void cases_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exit_code");
        QTest::addColumn<QStringList>("expected");
        const QDir dir(QStringLiteral(CASES_DIR));
        // SHEET_CASE_FILE names one file to run; without it every file runs.
        const QString only = qEnvironmentVariable("SHEET_CASE_FILE");
        const auto files = only.isEmpty() ? dir.entryList({QStringLiteral("*.case")}, QDir::Files, QDir::Name)
                                          : QStringList{only};
        QVERIFY(!files.isEmpty());
        for (const QString& file : files)
            for (const Case& c : read_cases(dir.filePath(file)))
                QTest::newRow(qPrintable(c.file + QStringLiteral(": ") + c.name)) << c.args << c.exit_code << c.expected;
    }

    void cases()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exit_code);
        QFETCH(QStringList, expected);
        QProcess p;
        p.setProcessChannelMode(QProcess::SeparateChannels);
        p.start(QStringLiteral(RUN_PAGE), args);
        QVERIFY(p.waitForFinished(120000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        if (p.exitCode() != exit_code)
            qWarning("%s", qPrintable(err));
        QCOMPARE(p.exitCode(), exit_code);
        QString out = QString::fromUtf8(p.readAllStandardOutput());
        if (out.endsWith(QLatin1Char('\n')))
            out.chop(1);
        const QStringList actual = out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
            const QString& want = expected[i];
            if (want.startsWith(QStringLiteral("~ "))) {
                QVERIFY2(matches_approximately(want.mid(2), actual[i]),
                         qPrintable(QStringLiteral("line %1: got \"%2\", want %3").arg(i + 1).arg(actual[i], want)));
            } else {
                QVERIFY2(actual[i] == want,
                         qPrintable(QStringLiteral("line %1: got \"%2\", want \"%3\"").arg(i + 1).arg(actual[i], want)));
            }
        }
        QCOMPARE(actual.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(PageCases)
#include "page_cases_test.moc"
