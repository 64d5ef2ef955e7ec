// The history store on a temporary SQLite file, or, when JAXO_TEST_PG_URL names one,
// on a PostgreSQL server (each case starts from empty tables there).
#include "history/classreader.h"
#include "history/historystore.h"
#include "history/recorder.h"
#include "history/schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace history;
Q_DECLARE_METATYPE(history::Session)

namespace {

QString serverUrl() { return qEnvironmentVariable("JAXO_TEST_PG_URL"); }
bool onServer() { return !serverUrl().isEmpty(); }

// A plain connection to the database under test, as another tool would open it.
QSqlDatabase rawConnection(const QString& file, const QString& name) {
    if (!onServer()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        return db;
    }
    const QUrl u(serverUrl());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(QUrlQuery(u).queryItemValue(QStringLiteral("host")));
    db.setUserName(u.userName());
    db.setDatabaseName(u.path().mid(1));
    db.open();
    return db;
}

template <typename F>
void withRaw(const QString& file, F f) {
    {
        QSqlDatabase db = rawConnection(file, QStringLiteral("raw"));
        QVERIFY2(db.isOpen(), qPrintable(file));
        f(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
}

Session sample(const QString& kind, int right, int wrong, QList<Miss> misses = {}) {
    Session s;
    s.startedAt = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53));
    s.kind = kind;
    s.title = QStringLiteral("字根练习");
    s.right = right;
    s.wrong = wrong;
    s.typed = right + wrong;
    s.seconds = 75;
    s.perMinute = s.typed / 2;
    s.rating = QStringLiteral("继续努力！");
    s.misses = misses;
    return s;
}

QList<Miss> sorted(QList<Miss> m) {
    std::sort(m.begin(), m.end(), [](const Miss& a, const Miss& b) {
        return std::tie(a.unit, a.expected, a.typed) < std::tie(b.unit, b.expected, b.typed);
    });
    return m;
}

// Writes `count` sessions of kind `kind` into the store at `file` (or the server).
int writeSessions(const QString& file, const QString& kind, int count) {
    auto store = onServer() ? Store::openServer(serverUrl()) : Store::openFile(file);
    if (!store) return 2;
    for (int i = 0; i < count; ++i) {
        Session s = sample(kind, i, 1, {Miss{QStringLiteral("key"), QStringLiteral("a"), QString::number(i), 1}});
        QString why;
        if (!store->record(s, &why)) {
            fprintf(stderr, "%s\n", qPrintable(why));
            return 1;
        }
    }
    return 0;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// A disk that takes no more than `bytes` per file, while it lives: writes past it fail
// as on a full disk (EFBIG rather than ENOSPC, to SQLite an input/output error alike).
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit r = old_;
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, old_handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit old_{};
    sighandler_t old_handler_ = nullptr;
};

// A PostgreSQL socket that takes connections and never answers, while it lives.
class SilentServer {
public:
    explicit SilentServer(const QString& folder) : path_(folder + QStringLiteral("/.s.PGSQL.5432")) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path_);
        memcpy(a.sun_path, p.constData(), std::min<size_t>(static_cast<size_t>(p.size()), sizeof a.sun_path - 1));
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~SilentServer() {
        if (fd_ >= 0) ::close(fd_);
        QFile::remove(path_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    bool listening() const { return fd_ >= 0; }

private:
    QString path_;
    int fd_ = -1;
};

}  // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString file_;

    std::unique_ptr<Store> openStore(QStringList* messages = nullptr) {
        if (onServer()) {
            QString why;
            auto s = Store::openServer(serverUrl(), &why);
            if (!s && messages) messages->append(why);
            return s;
        }
        return Store::openFile(file_, messages);
    }

private slots:
    void init() {
        static int n = 0;
        file_ = dir_.path() + QStringLiteral("/case%1/history.sqlite").arg(++n);
        if (onServer())
            withRaw(file_, [](QSqlDatabase& db) {
                QSqlQuery q(db);
                q.exec(QStringLiteral("SET client_min_messages TO warning"));
                for (const char* t : {"tallies", "reviews", "misses", "sessions", "meta"})
                    q.exec(QStringLiteral("DROP TABLE IF EXISTS %1 CASCADE").arg(QLatin1String(t)));
            });
    }

    void roundTrip_data() {
        QTest::addColumn<Session>("session");
        QTest::newRow("a radical drill with a missed radical")
            << sample(QStringLiteral("radicals"), 12, 2,
                      {Miss{QStringLiteral("radical"), QStringLiteral("钅"), QStringLiteral("w"), 2}});
        Session words = sample(QStringLiteral("vocabulary"), 3, 1,
                               {Miss{QStringLiteral("word"), QStringLiteral("abandon"), QStringLiteral("abandn"), 1}});
        words.perMinute = 0;
        words.rating.clear();
        QTest::newRow("a vocabulary drill keeps no speed and no rating") << words;
        QTest::newRow("Chinese characters, one typed in the place of another and one left out")
            << sample(QStringLiteral("chinese"), 40, 3,
                      {Miss{QStringLiteral("char"), QStringLiteral("国"), QStringLiteral("果"), 2},
                       Miss{QStringLiteral("char"), QStringLiteral("的"), QString(), 1}});
        QTest::newRow("a session with nothing missed") << sample(QStringLiteral("english"), 100, 0);
        Session cangjie = sample(QStringLiteral("chinese"), 20, 1,
                                 {Miss{QStringLiteral("char"), QStringLiteral("們"), QStringLiteral("门"), 1}});
        cangjie.scheme = QStringLiteral("cangjie5");
        QTest::newRow("a session typed in another input scheme keeps it") << cangjie;
    }
    void roundTrip() {
        QFETCH(Session, session);
        {
            auto store = openStore();
            QVERIFY(store);
            QString why;
            QVERIFY2(store->record(session, &why), qPrintable(why));
            QVERIFY(session.id > 0);
        }
        auto store = openStore();  // a second start reads what the first wrote
        const QList<Session> all = store->sessions();
        QCOMPARE(all.size(), 1);
        const Session& back = all.first();
        QCOMPARE(back.id, session.id);
        QCOMPARE(back.startedAt, session.startedAt);
        QCOMPARE(back.startedAt.offsetFromUtc(), session.startedAt.offsetFromUtc());
        QCOMPARE(back.kind, session.kind);
        QCOMPARE(back.title, session.title);
        QCOMPARE(back.typed, session.typed);
        QCOMPARE(back.right, session.right);
        QCOMPARE(back.wrong, session.wrong);
        QCOMPARE(back.seconds, session.seconds);
        QCOMPARE(back.perMinute, session.perMinute);
        QCOMPARE(back.rating, session.rating);
        QCOMPARE(back.scheme, session.scheme);
        QCOMPARE(back.learner, Store::learnerName());
        QVERIFY(back.misses.isEmpty());
        QCOMPARE(sorted(store->misses(back.id)), sorted(session.misses));
    }

    // What another tool sees in the file: the start as local time with its offset.
    void startTimeIsIsoWithOffset() {
        Session s = sample(QStringLiteral("radicals"), 1, 0);
        QVERIFY(openStore()->record(s));
        withRaw(file_, [](QSqlDatabase& db) {
            QSqlQuery q(QStringLiteral("SELECT started_at FROM sessions"), db);
            QVERIFY(q.next());
            const QString text = q.value(0).toString();
            QVERIFY2(QRegularExpression(QStringLiteral("^2026-03-14T09:26:53[+-]\\d\\d:\\d\\d$")).match(text).hasMatch(),
                     qPrintable(text));
        });
    }

    void newestFirstByKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("rights");  // the sessions listed, by their right counts
        QTest::newRow("every kind, newest first") << QString() << 0 << QList<int>{5, 4, 3, 2, 1};
        QTest::newRow("one kind") << QStringLiteral("radicals") << 0 << QList<int>{5, 3, 1};
        QTest::newRow("a kind with no sessions") << QStringLiteral("english-test") << 0 << QList<int>{};
        QTest::newRow("the newest two") << QString() << 2 << QList<int>{5, 4};
        QTest::newRow("the newest two of one kind") << QStringLiteral("radicals") << 2 << QList<int>{5, 3};
    }
    void newestFirstByKind() {
        QFETCH(QString, kind);
        QFETCH(int, limit);
        QFETCH(QList<int>, rights);
        auto store = openStore();
        for (int i = 1; i <= 5; ++i) {
            Session s = sample(i % 2 ? QStringLiteral("radicals") : QStringLiteral("chinese"), i, 0);
            QVERIFY(store->record(s));
        }
        QList<int> got;
        for (const Session& s : store->sessions(kind, false, limit)) got << s.right;
        QCOMPARE(got, rights);
        if (limit > 0) return;
        // What a table pages through: the same rows in the same order, read by their ids.
        QList<int> paged;
        for (const Session& s : store->sessionsById(store->sessionIds(kind, false))) paged << s.right;
        QCOMPARE(paged, rights);
    }

    // The charts: a point per session while they are few, else one per day, at its last
    // session, with the day's sums and the mean of the speeds a report showed.
    void chartPointsPerSessionOrPerDay_data() {
        QTest::addColumn<int>("perSession");
        QTest::addColumn<QList<int>>("sessions");
        QTest::addColumn<QList<double>>("speeds");
        QTest::addColumn<QList<int>>("rights");
        QTest::newRow("few sessions: one point each, oldest first")
            << 10 << QList<int>{1, 1, 1, 1} << QList<double>{6, 0, 11, 16} << QList<int>{10, 4, 20, 30};
        QTest::newRow("more than the cap: one point per day, word drills drawing no speed")
            << 3 << QList<int>{3, 1} << QList<double>{8.5, 16} << QList<int>{34, 30};
    }
    void chartPointsPerSessionOrPerDay() {
        QFETCH(int, perSession);
        QFETCH(QList<int>, sessions);
        QFETCH(QList<double>, speeds);
        QFETCH(QList<int>, rights);
        auto store = openStore();
        const QDate first(2026, 3, 14);
        const auto add = [&](const QString& kind, int right, QDateTime at) {
            Session s = sample(kind, right, 2);
            s.startedAt = at;
            QVERIFY(store->record(s));
        };
        add(QStringLiteral("english"), 30, QDateTime(first.addDays(1), QTime(8, 0)));
        add(QStringLiteral("radicals"), 10, QDateTime(first, QTime(9, 0)));
        add(QStringLiteral("vocabulary"), 4, QDateTime(first, QTime(10, 0)));
        add(QStringLiteral("chinese"), 20, QDateTime(first, QTime(11, 0)));
        QList<int> gotSessions, gotRights;
        QList<double> gotSpeeds;
        for (const ChartPoint& p : store->chartPoints({}, false, perSession)) {
            gotSessions << p.sessions;
            gotSpeeds << p.perMinute;
            gotRights << p.right;
        }
        QCOMPARE(gotSessions, sessions);
        QCOMPARE(gotSpeeds, speeds);
        QCOMPARE(gotRights, rights);
    }

    void topMisses_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");  // "unit expected count"
        QTest::addColumn<QString>("scheme");         // the older session is Wubi's, the newer pinyin's
        // Then, where the times asked are known, "misses of counted sessions/times asked";
        // only the newer session counted them.
        QTest::newRow("summed over sessions, most missed first, rates from the counted session only")
            << "char" << 10 << 0 << QStringList{"char 国 5 2/8", "char 的 2 2/3", "char 中 1"} << "";
        QTest::newRow("only the recent sessions count") << "char" << 1 << 0 << QStringList{"char 国 2 2/8", "char 的 2 2/3"} << "";
        QTest::newRow("limited") << "char" << 10 << 1 << QStringList{"char 国 5 2/8"} << "";
        QTest::newRow("one unit type only") << "key" << 10 << 0 << QStringList{"key q 4"} << "";
        QTest::newRow("a unit type never missed") << "word" << 10 << 0 << QStringList{} << "";
        QTest::newRow("a scheme's weak spots come from its own sessions") << "char" << 10 << 0
                                                                           << QStringList{"char 国 3", "char 中 1"} << "wubi86";
        QTest::newRow("the recent sessions are the scheme's own") << "char" << 1 << 0
                                                                  << QStringList{"char 国 3", "char 中 1"} << "wubi86";
        QTest::newRow("the pinyin sessions for pinyin") << "char" << 10 << 0 << QStringList{"char 国 2 2/8", "char 的 2 2/3"}
                                                        << "pinyin";
    }
    void topMisses() {
        QFETCH(QString, unit);
        QFETCH(int, recent);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        QFETCH(QString, scheme);
        auto store = openStore();
        const auto m = [](const char* u, const QString& e, const char* t, int n) {
            return Miss{QString::fromLatin1(u), e, QString::fromLatin1(t), n};
        };
        Session older = sample(QStringLiteral("chinese"), 10, 5,
                               {m("char", QStringLiteral("国"), "x", 2), m("char", QStringLiteral("国"), "y", 1),
                                m("char", QStringLiteral("中"), "", 1), m("key", QStringLiteral("q"), "w", 4)});
        Session newer = sample(QStringLiteral("chinese"), 10, 4,
                               {m("char", QStringLiteral("国"), "x", 2), m("char", QStringLiteral("的"), "", 2)});
        older.scheme = QStringLiteral("wubi86");
        newer.scheme = QStringLiteral("pinyin");
        newer.tallies = {{QStringLiteral("char"), QStringLiteral("国"), 8}, {QStringLiteral("char"), QStringLiteral("的"), 3},
                         {QStringLiteral("char"), QStringLiteral("人"), 9}, {QStringLiteral("key"), QStringLiteral("国"), 7}};
        QVERIFY(store->record(older));
        QVERIFY(store->record(newer));
        QStringList got;
        for (const MissTally& t : store->topMisses(unit, recent, limit, scheme))
            got << QStringLiteral("%1 %2 %3").arg(t.unit, t.expected).arg(t.count) +
                       (t.typed ? QStringLiteral(" %1/%2").arg(t.countedMisses).arg(t.typed) : QString());
        QCOMPARE(got, expected);
    }

    // A scripted history, day by day ("<day> miss|pass|fail <unit>:<item>"; a pass or
    // fail is a review session), and the review queue on the days asked
    // ("<day>:<unit> <item>,..." lists what is due then).
    void reviewQueue_data() {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("queue");
        QTest::newRow("a character missed today is due tomorrow")
            << QStringList{"0 miss char:国"} << QStringList{"0:", "1:char 国", "5:char 国"};
        QTest::newRow("a passed review puts it off six days")
            << QStringList{"0 miss char:国", "1 pass char:国"} << QStringList{"1:", "6:", "7:char 国"};
        QTest::newRow("a failed review brings it back the next day")
            << QStringList{"0 miss char:国", "1 fail char:国"} << QStringList{"1:", "2:char 国"};
        QTest::newRow("a second pass multiplies the interval by the ease")
            << QStringList{"0 miss char:国", "1 pass char:国", "7 pass char:国"} << QStringList{"21:", "22:char 国"};
        QTest::newRow("after a failure the passes start again from a day")
            << QStringList{"0 miss char:国", "1 pass char:国", "7 fail char:国", "8 pass char:国"}
            << QStringList{"8:", "13:", "14:char 国"};
        QTest::newRow("missed again in practice after a pass: due the next day")
            << QStringList{"0 miss char:国", "1 pass char:国", "3 miss char:国"} << QStringList{"3:", "4:char 国"};
        QTest::newRow("missed twice the same day: due tomorrow all the same")
            << QStringList{"0 miss char:国", "0 miss char:国"} << QStringList{"1:char 国", "2:char 国"};
        QTest::newRow("keys and words are scheduled as well, radicals not, earliest due first")
            << QStringList{"0 miss word:abandon", "1 miss key:q", "1 miss radical:钅"}
            << QStringList{"1:word abandon", "2:word abandon,key q"};
        QTest::newRow("a review of one item leaves the others due")
            << QStringList{"0 miss char:国", "0 miss char:中", "1 pass char:国"} << QStringList{"1:char 中"};
    }
    void reviewQueue() {
        QFETCH(QStringList, script);
        QFETCH(QStringList, queue);
        auto store = openStore();
        const QDate start(2026, 3, 14);
        for (const QString& step : script) {
            const QStringList p = step.split(QLatin1Char(' '));
            const QString unit = p[2].section(QLatin1Char(':'), 0, 0), item = p[2].section(QLatin1Char(':'), 1);
            const bool review = p[1] != QLatin1String("miss");
            Session s = sample(review ? QStringLiteral("review-chars") : QStringLiteral("chinese"), 10, 0);
            s.startedAt = QDateTime(start.addDays(p[0].toInt()), QTime(10, 0));
            if (p[1] != QLatin1String("pass")) s.misses = {Miss{unit, item, QStringLiteral("x"), 1}};
            if (review) s.reviewed = {ReviewResult{unit, item, p[1] == QLatin1String("pass")}};
            QVERIFY2(store->record(s), qPrintable(step));
        }
        QStringList got;
        for (const QString& probe : queue) {
            const int day = probe.section(QLatin1Char(':'), 0, 0).toInt();
            QStringList due;
            for (const ReviewItem& r : store->dueReviews(start.addDays(day))) due << r.unit + QLatin1Char(' ') + r.item;
            got << QStringLiteral("%1:%2").arg(day).arg(due.join(QLatin1Char(',')));
        }
        QCOMPARE(got, queue);
    }

    // A file written by the previous version (no learner column) opens, keeps its rows
    // and takes new ones.
    void migratesFromVersion1() {
        QDir().mkpath(QFileInfo(file_).absolutePath());
        withRaw(file_, [](QSqlDatabase& db) {
            QVERIFY(schema::migrate(db, onServer() ? schema::Engine::Postgres : schema::Engine::Sqlite, 1));
            QCOMPARE(schema::version(db), 1);
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral(
                "INSERT INTO sessions (started_at, kind, title, typed, right_count, wrong_count, seconds, per_minute, rating) "
                "VALUES ('2025-01-02T03:04:05+08:00', 'radicals', '字根练习', 7, 6, 1, 60, 7, '继续努力！')")));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO misses (session_id, unit, expected, typed, count) "
                                          "SELECT id, 'radical', '亻', 'a', 1 FROM sessions")));
            QVERIFY(!q.exec(QStringLiteral("SELECT learner FROM sessions")));
        });
        QStringList messages;
        auto store = openStore(&messages);
        QVERIFY(store);
        QCOMPARE(messages, QStringList());
        Session fresh = sample(QStringLiteral("chinese"), 3, 0);
        QVERIFY(store->record(fresh));
        const QList<Session> all = store->sessions({}, true);
        QCOMPARE(all.size(), 2);
        const Session& old = all.last();
        QCOMPARE(old.startedAt, QDateTime::fromString(QStringLiteral("2025-01-02T03:04:05+08:00"), Qt::ISODate));
        QCOMPARE(old.typed, 7);
        QCOMPARE(old.learner, QString());
        QCOMPARE(old.scheme, QStringLiteral("wubi86"));  // typed before there were other schemes
        QCOMPARE(store->misses(old.id), (QList<Miss>{Miss{QStringLiteral("radical"), QStringLiteral("亻"), QStringLiteral("a"), 1}}));
        QCOMPARE(all.first().learner, Store::learnerName());
        store.reset();
        withRaw(file_, [](QSqlDatabase& db) { QCOMPARE(schema::version(db), schema::kCurrent); });
    }

    // A second copy opening the same store does not migrate it again.
    void reopeningKeepsVersion() {
        auto a = openStore();
        auto b = openStore();
        QVERIFY(a && b);
        withRaw(file_, [](QSqlDatabase& db) {
            QSqlQuery q(QStringLiteral("SELECT count(*) FROM meta WHERE name = 'schema'"), db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toInt(), 1);
        });
    }

    void damagedFileIsSetAside_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a database at all") << QByteArray("sessions,typed\n1,2\n");
        QByteArray header("SQLite format 3");
        header.append('\0');
        QTest::newRow("a database header over garbage") << header + QByteArray(8192, '\x5a');
        QTest::newRow("a database whose pages were overwritten") << QByteArray("overwrite");
        QTest::newRow("a rollback-journal database with damaged pages keeps its journal mode when set aside")
            << QByteArray("overwrite-rollback");
    }
    void damagedFileIsSetAside() {
        if (onServer()) QSKIP("a file matter only");
        QFETCH(QByteArray, content);
        QDir().mkpath(QFileInfo(file_).absolutePath());
        if (content.startsWith("overwrite")) {
            {
                auto store = Store::openFile(file_);
                for (int i = 0; i < 200; ++i) {
                    Session s = sample(QStringLiteral("radicals"), i, 0);
                    store->record(s);
                }
            }
            if (content == "overwrite-rollback")
                withRaw(file_, [](QSqlDatabase& db) { QVERIFY(QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=DELETE"))); });
            QFile f(file_);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QByteArray all = f.readAll();
            for (qsizetype i = 1024; i < all.size(); i += 7) all[i] = char(0xA5);
            f.seek(0);
            f.write(all);
            f.close();
            content = all;
        } else {
            QFile f(file_);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString aside = file_ + QStringLiteral(".damaged-") + QDate::currentDate().toString(Qt::ISODate);

        QStringList messages;
        auto store = Store::openFile(file_, &messages);
        QVERIFY(store);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(file_) && messages.first().contains(aside), qPrintable(messages.first()));
        QFile kept(aside);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
        // A new store in its place takes sessions as usual.
        QCOMPARE(store->location(), file_);
        QCOMPARE(store->sessions().size(), 0);
        Session s = sample(QStringLiteral("radicals"), 1, 0);
        QVERIFY(store->record(s));
        store.reset();
        QCOMPARE(Store::openFile(file_)->sessions().size(), 1);

        // The same day again: the first file set aside stays as it was.
        store.reset();
        QFile again(file_);
        QVERIFY(again.open(QIODevice::WriteOnly | QIODevice::Truncate));
        again.write("again");
        again.close();
        QFile::remove(file_ + QStringLiteral("-wal"));
        QFile::remove(file_ + QStringLiteral("-shm"));
        messages.clear();
        QVERIFY(Store::openFile(file_, &messages));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(aside + QStringLiteral("-2")), qPrintable(messages.first()));
        QCOMPARE(QFileInfo(aside).size(), qint64(content.size()));
    }

    // What is wrong at the history's place decides what happens to it. Only damage that
    // SQLite proves sets a file aside; anything else leaves it byte for byte as it was,
    // reads what it can, and says what the matter is.
    void storeFaults_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("readable");    // sessions read back from it
        QTest::addColumn<bool>("writes");     // a new session goes in
        QTest::addColumn<QString>("cause");   // said on opening and on a refused session
        QTest::addColumn<QString>("readCause");  // said by the store after a failed read, or none
        QTest::newRow("a full disk at start-up leaves an intact history alone and reads it")
            << "full-disk" << 3 << false << "无法写入" << "";
        QTest::newRow("a file whose meta says ours but which has no sessions table names the missing table")
            << "no-sessions" << 0 << false << "缺少 sessions 表" << "no such table";
        QTest::newRow("a newer version's file is read, never written")
            << "newer" << 3 << false << "较新的版本" << "";
        QTest::newRow("a column the newer version requires and this one cannot fill stops writing")
            << "newer-not-null" << 3 << false << "device" << "";
        QTest::newRow("a renamed column: the read names it instead of an empty history")
            << "newer-renamed" << 0 << false << "较新的版本" << "right_count";
        QTest::newRow("a newer version that lets this one write takes sessions")
            << "newer-compatible" << 3 << true << "" << "";
        QTest::newRow("an unrelated SQLite file is not ours and never altered")
            << "not-ours" << 0 << false << "不是本程序的成绩记录文件" << "";
        QTest::newRow("a plain file where the folder belongs is named with its cause")
            << "no-folder" << 0 << false << "无法写入" << "";
    }
    void storeFaults() {
        if (onServer()) QSKIP("a file matter only");
        QFETCH(QString, setup);
        QFETCH(int, readable);
        QFETCH(bool, writes);
        QFETCH(QString, cause);
        QFETCH(QString, readCause);
        if (setup == QLatin1String("no-folder")) {
            QFile blocker(QFileInfo(file_).absolutePath());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        QDir().mkpath(QFileInfo(file_).absolutePath());
        if (setup == QLatin1String("full-disk") || setup.startsWith(QLatin1String("newer")))
            QCOMPARE(writeSessions(file_, QStringLiteral("radicals"), 3), 0);
        auto sql = [&](const QStringList& statements) {
            withRaw(file_, [&](QSqlDatabase& db) {
                QSqlQuery q(db);
                for (const QString& st : statements) QVERIFY2(q.exec(st), qPrintable(st + q.lastError().text()));
            });
        };
        const QString newer = QStringLiteral("UPDATE meta SET value = %1 WHERE name IN ('schema', 'writable_by')").arg(schema::kCurrent + 1);
        const QString newerSchema = QStringLiteral("UPDATE meta SET value = %1 WHERE name = 'schema'").arg(schema::kCurrent + 1);
        if (setup == QLatin1String("no-sessions"))
            sql({QStringLiteral("CREATE TABLE meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL)"),
                 QStringLiteral("INSERT INTO meta VALUES ('schema', 2)")});
        if (setup == QLatin1String("newer")) sql({newer});
        if (setup == QLatin1String("newer-not-null"))
            // Still claiming this version may write: the columns say otherwise.
            sql({newerSchema, QStringLiteral("CREATE TABLE s2 AS SELECT *, 'pc' AS device FROM sessions"),
                 QStringLiteral("DROP TABLE sessions"),
                 QStringLiteral("CREATE TABLE sessions (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, kind TEXT NOT NULL, "
                                "title TEXT NOT NULL, typed INTEGER NOT NULL, right_count INTEGER NOT NULL, "
                                "wrong_count INTEGER NOT NULL, seconds INTEGER NOT NULL, per_minute INTEGER NOT NULL, "
                                "rating TEXT NOT NULL, learner TEXT NOT NULL DEFAULT '', uid TEXT, outbox TEXT, "
                                "scheme TEXT NOT NULL DEFAULT 'wubi86', device TEXT NOT NULL)"),
                 QStringLiteral("INSERT INTO sessions SELECT * FROM s2"), QStringLiteral("DROP TABLE s2")});
        if (setup == QLatin1String("newer-renamed"))
            sql({newer, QStringLiteral("ALTER TABLE sessions RENAME COLUMN right_count TO correct_count")});
        if (setup == QLatin1String("newer-compatible"))
            sql({newerSchema, QStringLiteral("ALTER TABLE sessions ADD COLUMN device TEXT")});
        if (setup == QLatin1String("not-ours"))
            sql({QStringLiteral("CREATE TABLE notes (body TEXT)"), QStringLiteral("INSERT INTO notes VALUES ('mine')")});
        const QByteArray before = bytesOf(file_);

        QStringList messages;
        Session s = sample(QStringLiteral("chinese"), 5, 0);
        QString why;
        bool wrote = false;
        int rows = 0;
        QString problem;
        {
            std::unique_ptr<FullDisk> full;
            if (setup == QLatin1String("full-disk")) full = std::make_unique<FullDisk>(4096);
            auto store = Store::openFile(file_, &messages);
            QVERIFY(store);
            rows = static_cast<int>(store->sessions().size());
            problem = store->problem();
            wrote = store->record(s, &why);
            QCOMPARE(store->keeps(), writes);
        }
        const QString said = messages.join(QLatin1Char('\n'));
        QCOMPARE(wrote, writes);
        QCOMPARE(rows, readable);
        QVERIFY2(QDir(QFileInfo(file_).path()).entryList({QStringLiteral("*.damaged-*")}).isEmpty(), qPrintable(said));
        if (writes) {
            QCOMPARE(said, QString());
            QCOMPARE(Store::openFile(file_)->sessions().size(), readable + 1);
            return;
        }
        QVERIFY2(said.contains(file_) && said.contains(cause), qPrintable(said));
        QVERIFY2(problem.contains(cause) && problem.contains(readCause), qPrintable(problem));
        QVERIFY2(why.contains(cause), qPrintable(why));
        QVERIFY2(bytesOf(file_) == before, "the file was changed");
    }

    // Rows the store cannot take wait in memory, one message says so, and they go in,
    // with one message more, once the store works again.
    void recorderKeepsRowsThroughAnOutage() {
        if (onServer()) QSKIP("a file matter only");
        const QByteArray oldData = qgetenv("XDG_DATA_HOME");
        const QString data = dir_.path() + QStringLiteral("/outage-data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        const QString file = data + QStringLiteral("/jaxo/history.sqlite");
        QCOMPARE(writeSessions(file, QStringLiteral("english"), 1), 0);
        QStringList messages;
        {
            history::Recorder recorder;
            connect(&recorder, &history::Recorder::message, this, [&](const QString& m) { messages << m; });
            {
                FullDisk full(4096);
                recorder.record(sample(QStringLiteral("radicals"), 1, 0));
                recorder.record(sample(QStringLiteral("radicals"), 2, 0));
                recorder.flush();
                QCoreApplication::processEvents();
            }
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(file) && messages.first().contains(QStringLiteral("内存")),
                     qPrintable(messages.first()));
            recorder.record(sample(QStringLiteral("radicals"), 3, 0));
            recorder.flush();
            QCoreApplication::processEvents();
        }
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages.last().contains(QStringLiteral("恢复")), qPrintable(messages.last()));
        QList<int> rights;
        for (const Session& r : Store::openFile(file)->sessions(QStringLiteral("radicals"))) rights << r.right;
        QCOMPARE(rights, (QList<int>{3, 2, 1}));
    }

    // What a class server does never freezes the program nor shows a password: the
    // window's reader answers from the local file within its patience, and the
    // recorder lets the program quit within two seconds, its rows in the local file.
    void classFaults_data() {
        QTest::addColumn<bool>("silent");  // a server that takes the connection and never answers; else none
        QTest::newRow("a server that does not answer") << true;
        QTest::newRow("no server at all") << false;
    }
    void classFaults() {
        if (onServer()) QSKIP("needs no server");
        QFETCH(bool, silent);
        const QString sock = QFileInfo(file_).absolutePath() + QStringLiteral("-sock");
        QVERIFY(QDir().mkpath(sock));
        SilentServer server(silent ? sock : QString());
        if (silent) QVERIFY(server.listening());
        const QString shown = QStringLiteral("postgresql://teacher@/class?host=") + sock;
        const QByteArray oldUrl = qgetenv("JAXO_HISTORY_URL"), oldData = qgetenv("XDG_DATA_HOME");
        const QString data = QFileInfo(file_).absolutePath() + QStringLiteral("-data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        const QString local = data + QStringLiteral("/jaxo/history.sqlite");
        QCOMPARE(writeSessions(local, QStringLiteral("english"), 2), 0);
        qputenv("JAXO_HISTORY_URL", (QStringLiteral("postgresql://teacher:2024#1@/class?host=") + sock).toUtf8());
        QStringList said;
        QElapsedTimer clock;
        clock.start();
        {
            auto reader = openReader(150);
            QCOMPARE(reader->sessions().size(), 2);
            said << reader->problem();
        }
        const qint64 readerMs = clock.elapsed();
        clock.restart();
        {
            history::Recorder recorder;
            connect(&recorder, &history::Recorder::message, this, [&](const QString& m) { said << m; });
            recorder.record(sample(QStringLiteral("radicals"), 1, 0));
            QTest::qWait(100);
        }
        const qint64 quitMs = clock.elapsed();
        QCoreApplication::processEvents();
        qputenv("JAXO_HISTORY_URL", oldUrl);
        qputenv("XDG_DATA_HOME", oldData);
        qInfo("reader %lld ms, recorder closed in %lld ms", readerMs, quitMs);
        QVERIFY2(readerMs < 300, qPrintable(QString::number(readerMs)));
        QVERIFY2(quitMs < 2000, qPrintable(QString::number(quitMs)));
        QCOMPARE(Store::openFile(local)->sessions().size(), 3);
        const QString all = said.join(QLatin1Char('\n'));
        QVERIFY2(said.first().contains(shown) && said.first().contains(Store::learnerName()), qPrintable(all));
        QVERIFY2(!all.contains(QLatin1String("2024")), qPrintable(all));
    }

    // Every form a password takes in an address is left out where the address is shown.
    void shownAddressHidesPasswords_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a password with # and digits, which a URL parser takes for a port")
            << "postgresql://teacher:2024#1@db.school/class" << "postgresql://teacher@db.school/class";
        QTest::newRow("a password holding @") << "postgres://teacher:a@b@db/class" << "postgres://teacher@db/class";
        QTest::newRow("a percent-encoded password") << "postgresql://teacher:p%40ss@db:5433/class"
                                                    << "postgresql://teacher@db:5433/class";
        QTest::newRow("a password among the query items")
            << "postgresql://teacher@db/class?password=s3cret&sslmode=require"
            << "postgresql://teacher@db/class?sslmode=require";
        QTest::newRow("a password as the last query item") << "postgresql://teacher@/class?host=/run/pg&password=s3cret"
                                                           << "postgresql://teacher@/class?host=/run/pg";
        QTest::newRow("no password: as it is") << "postgresql://jaxo@/jaxo?host=/var/run/postgresql"
                                               << "postgresql://jaxo@/jaxo?host=/var/run/postgresql";
    }
    void shownAddressHidesPasswords() {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        QCOMPARE(Store::shownAddress(url), shown);
    }

    // The history and its journal files are the learner's alone, in a folder of theirs.
    void historyIsPrivate() {
        if (onServer()) QSKIP("a file matter only");
        const QString folder = QFileInfo(file_).path() + QStringLiteral("/deeper");
        const QString file = folder + QStringLiteral("/history.sqlite");
        auto store = Store::openFile(file);
        Session s = sample(QStringLiteral("radicals"), 1, 0);
        QVERIFY(store->record(s));
        QCOMPARE(modeOf(folder), 0700);
        for (const char* side : {"", "-wal", "-shm"}) QCOMPARE(modeOf(file + QLatin1String(side)), 0600);
    }

    // A server that cannot be reached: one message naming it, and the local file instead.
    void unreachableServerFallsBackToFile() {
        if (onServer()) QSKIP("needs no server");
        const QByteArray oldUrl = qgetenv("JAXO_HISTORY_URL"), oldData = qgetenv("XDG_DATA_HOME");
        const QString data = dir_.path() + QStringLiteral("/data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        const QString url = QStringLiteral("postgresql://teacher@/class?host=") + dir_.path() + QStringLiteral("/no-server");
        qputenv("JAXO_HISTORY_URL", (QStringLiteral("postgresql://teacher:secret@/class?host=") + dir_.path() +
                                     QStringLiteral("/no-server"))
                                        .toUtf8());
        QStringList messages;
        auto store = Store::open(&messages);
        qputenv("JAXO_HISTORY_URL", oldUrl);
        qputenv("XDG_DATA_HOME", oldData);
        QVERIFY(store);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(url), qPrintable(messages.first()));
        QVERIFY2(!messages.first().contains(QLatin1String("secret")), qPrintable(messages.first()));
        QVERIFY(!store->isClassServer());
        QCOMPARE(store->location(), data + QStringLiteral("/jaxo/history.sqlite"));
        Session s = sample(QStringLiteral("radicals"), 1, 0);
        QVERIFY(store->record(s));
        QCOMPARE(Store::openFile(data + QStringLiteral("/jaxo/history.sqlite"))->sessions().size(), 1);
    }

    // Two copies of the program recording at the same moment: every session of both is kept.
    void twoWritersAtOnce() {
        QVERIFY(openStore());  // created once, as the first start would
        const int each = 60;
        QProcess a, b;
        for (QProcess* p : {&a, &b}) p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        a.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), file_, QStringLiteral("english"), QString::number(each)});
        b.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--write"), file_, QStringLiteral("chinese"), QString::number(each)});
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
        }
        auto store = openStore();
        QCOMPARE(store->sessions(QStringLiteral("english")).size(), each);
        QCOMPARE(store->sessions(QStringLiteral("chinese")).size(), each);
        for (const Session& s : store->sessions()) QCOMPARE(store->misses(s.id).size(), 1);
    }

    // The running program's recorder: a server that cannot be reached is reported once,
    // however many sessions follow, and every one of them lands in the local file.
    void recorderReportsUnreachableServerOnce() {
        if (onServer()) QSKIP("needs no server");
        const QByteArray oldUrl = qgetenv("JAXO_HISTORY_URL"), oldData = qgetenv("XDG_DATA_HOME");
        const QString data = dir_.path() + QStringLiteral("/recorder-data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("JAXO_HISTORY_URL", (QStringLiteral("postgresql://teacher@/class?host=") + dir_.path() +
                                     QStringLiteral("/no-server")).toUtf8());
        QStringList messages;
        int rows = 0;
        {
            history::Recorder recorder;
            connect(&recorder, &history::Recorder::message, this, [&](const QString& m) { messages << m; });
            connect(&recorder, &history::Recorder::recorded, this, [&] { ++rows; });
            for (int i = 0; i < 3; ++i) recorder.record(sample(QStringLiteral("radicals"), i, 0));
            recorder.flush();
            QCoreApplication::processEvents();
        }
        qputenv("JAXO_HISTORY_URL", oldUrl);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(rows, 3);
        QCOMPARE(Store::openFile(data + QStringLiteral("/jaxo/history.sqlite"))->sessions().size(), 3);
    }

    // The server goes away while the program runs: the session that failed goes to the
    // local file, one message says so; at the next session the server is back, what
    // the local file held for it is sent, each session once, and one message says so.
    void serverLostMidRunComesBackAndSyncs() {
        if (!onServer()) QSKIP("needs a server (JAXO_TEST_PG_URL)");
        const QByteArray oldUrl = qgetenv("JAXO_HISTORY_URL"), oldData = qgetenv("XDG_DATA_HOME");
        const QString data = dir_.path() + QStringLiteral("/lost-data");
        qputenv("XDG_DATA_HOME", data.toUtf8());
        qputenv("JAXO_HISTORY_URL", serverUrl().toUtf8());
        const QString local = data + QStringLiteral("/jaxo/history.sqlite");
        // A session whose sending reached the server although its answer was lost.
        Session twice = sample(QStringLiteral("english"), 99, 0);
        twice.uid = QStringLiteral("sent-before-the-line-dropped");
        QVERIFY(openStore()->record(twice));
        twice.outbox = Store::shownAddress(serverUrl());
        QVERIFY(Store::openFile(local)->record(twice));
        QStringList messages;
        {
            history::Recorder recorder;
            connect(&recorder, &history::Recorder::message, this, [&](const QString& m) { messages << m; });
            recorder.record(sample(QStringLiteral("radicals"), 1, 0));
            recorder.flush();
            QCOMPARE(recorder.location(), QUrl(serverUrl()).toString());
            withRaw(file_, [](QSqlDatabase& db) {
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                              "WHERE pid <> pg_backend_pid() AND datname = current_database()")));
            });
            recorder.record(sample(QStringLiteral("radicals"), 2, 0));
            recorder.flush();
            QCoreApplication::processEvents();
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(local), qPrintable(messages.first()));
            recorder.record(sample(QStringLiteral("radicals"), 3, 0));
            recorder.flush();
            QCoreApplication::processEvents();
        }
        qputenv("JAXO_HISTORY_URL", oldUrl);
        qputenv("XDG_DATA_HOME", oldData);
        QCOMPARE(messages.size(), 2);
        QVERIFY2(messages.last().contains(QStringLiteral("恢复连接")) && messages.last().contains(QStringLiteral("2次")),
                 qPrintable(messages.last()));
        QList<int> onServerRows;
        for (const Session& s : openStore()->sessions({}, true)) onServerRows << s.right;
        QCOMPARE(onServerRows, (QList<int>{3, 2, 1, 99}));
        QCOMPARE(Store::openFile(local)->awaiting(Store::shownAddress(serverUrl())).size(), 0);
    }

    // Classroom rights: with the SQL the program prints, each learner's own role reads
    // and adds only their own rows, even asking for the whole class; a teacher reads all.
    void classroomRights() {
        if (!onServer()) QSKIP("needs a server (JAXO_TEST_PG_URL)");
        withRaw(file_, [](QSqlDatabase& db) {
            QSqlQuery q(db);
            QVERIFY2(q.exec(schema::classSetupSql()), qPrintable(q.lastError().text()));
            for (const char* role : {"anna IN ROLE jaxo_learner", "ben IN ROLE jaxo_learner", "mrs_li IN ROLE jaxo_teacher"})
                q.exec(QStringLiteral("CREATE ROLE %1 LOGIN").arg(QLatin1String(role)));
        });
        const auto as = [](const char* role) {
            QUrl u(serverUrl());
            u.setUserName(QString::fromLatin1(role));
            QString why;
            auto store = Store::openServer(u.toString(), &why);
            if (!store) qWarning("%s", qPrintable(why));
            return store;
        };
        for (const char* learner : {"anna", "ben"}) {
            auto store = as(learner);
            QVERIFY(store);
            Session s = sample(QStringLiteral("radicals"), 1, 0,
                               {Miss{QStringLiteral("radical"), QString::fromLatin1(learner), QStringLiteral("x"), 1}});
            QString why;
            QVERIFY2(store->record(s, &why), qPrintable(why));
            Session claimed = sample(QStringLiteral("radicals"), 1, 0);
            claimed.learner = learner == QByteArray("anna") ? QStringLiteral("ben") : QStringLiteral("anna");
            QVERIFY(!store->record(claimed));  // a row in another learner's name is refused
        }
        const auto seen = [&](const char* role) {
            QStringList who;
            for (const Session& s : as(role)->sessions({}, true)) who << s.learner;
            return who;
        };
        QCOMPARE(seen("anna"), QStringList{QStringLiteral("anna")});
        QCOMPARE(seen("ben"), QStringList{QStringLiteral("ben")});
        QCOMPARE(seen("mrs_li"), (QStringList{QStringLiteral("ben"), QStringLiteral("anna")}));
        QCOMPARE(as("anna")->topMisses(QStringLiteral("radical"), 10, 0).size(), 1);
    }

    // On a class server each learner sees their own rows, the teacher everyone's.
    void wholeClass() {
        if (!onServer()) QSKIP("needs a server (JAXO_TEST_PG_URL)");
        auto store = openStore();
        QVERIFY(store->isClassServer());
        for (const char* who : {"anna", "ben", ""}) {
            Session s = sample(QStringLiteral("radicals"), 1, 1,
                               {Miss{QStringLiteral("radical"), QString::fromLatin1(who), QStringLiteral("x"), 1}});
            s.learner = QString::fromLatin1(who);
            QVERIFY(store->record(s));
        }
        QStringList mine, all;
        for (const Session& s : store->sessions(QStringLiteral("radicals"))) mine << s.learner;
        for (const Session& s : store->sessions(QStringLiteral("radicals"), true)) all << s.learner;
        QCOMPARE(mine, QStringList{Store::learnerName()});
        QCOMPARE(all, (QStringList{Store::learnerName(), QStringLiteral("ben"), QStringLiteral("anna")}));
        QCOMPARE(store->topMisses(QStringLiteral("radical"), 10, 0).size(), 1);
        QVERIFY(!store->location().contains(QLatin1String("secret")));
    }
};

int main(int argc, char** argv) {
    // The second writer of twoWritersAtOnce: this program again, in another process.
    if (argc == 5 && qstrcmp(argv[1], "--write") == 0) {
        QCoreApplication app(argc, argv);
        return writeSessions(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    QCoreApplication app(argc, argv);
    TestHistoryStore t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_historystore.moc"
