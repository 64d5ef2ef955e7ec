#pragma once
// Results over time: one row per exercise whose score report opened, with what was
// missed in it. SQLite in the user's data folder by default; a PostgreSQL server
// when JAXO_HISTORY_URL names one. Practising never fails because of the history.
#include "history/review.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace history {

// One thing typed wrong, counted per exercise.
struct Miss {
    QString unit;      // "char" (Chinese page), "key" (English page), "radical" (radical drill), "word" (vocabulary)
    QString expected;  // the character, key, radical or word that was asked for
    QString typed;     // what came in its place (may be empty)
    int count = 1;
    bool operator==(const Miss&) const = default;
};

// How often one unit was asked for and judged in one exercise, right or wrong.
struct Tally {
    QString unit;
    QString item;
    int count = 0;
    bool operator==(const Tally&) const = default;
};

struct Session {
    qint64 id = 0;           // set by the store
    QDateTime startedAt;     // local time with its offset
    QString kind;            // "radicals", "chinese", "chinese-test", "english", "english-test",
                             // "vocabulary", "weak-chars", "weak-radicals"
    QString title;           // the lesson title the report showed
    int typed = 0, right = 0, wrong = 0;
    int seconds = 0;         // elapsed time of the report
    int perMinute = 0;       // the report's speed (0 where the report shows none)
    QString rating;          // the report's rating text
    QString learner;         // login name; filled on a class server
    QString uid;             // unique per session, so that a row sent twice is kept once
    QString outbox;          // in the local file: the server it still has to reach
    QString scheme = QStringLiteral("wubi86");  // the input scheme it was typed in
    QList<Miss> misses;
    QList<Tally> tallies;  // empty for sessions recorded before they were counted
    // A review session's judged items; their schedule moves with the session.
    QList<ReviewResult> reviewed;
};

// One "typed X for Y", summed over recent sessions.
struct Confusion {
    QString unit;
    QString expected;
    QString typed;
    int count = 0;
};

// Misses per time asked for, 0 to 1; negative where the times are not known.
inline double errorRate(int misses, int typed) { return typed > 0 ? qMin(1.0, double(misses) / typed) : -1.0; }

// How often one expected unit was missed over the recent sessions, and how often it was
// asked for in those of them that counted it (0: none did, older sessions).
struct MissTally {
    QString unit;
    QString expected;
    int count = 0;
    int countedMisses = 0;  // of `count`, those in sessions that counted the times asked
    int typed = 0;
    double errorRate() const { return history::errorRate(countedMisses, typed); }
};

// One point of the charts: a session, or a day's sessions summed.
struct ChartPoint {
    QDateTime at;           // the session, or the day's last one
    int sessions = 0;
    int speedSessions = 0;  // those whose report shows a speed
    double perMinute = 0;   // their mean speed
    int typed = 0, right = 0;
};

class Store {
public:
    // Opens (creating or migrating) the store named by JAXO_HISTORY_URL, else the local
    // file. Problems are returned as messages for the error display, never thrown, and
    // kept in problem(). Only a file SQLite proves damaged is set aside, unchanged, as
    // "<name>.damaged-<date>" and a new one started. A file that cannot be written now
    // (disk full, input/output error, permissions, a lock), one written by a newer
    // version, or one that is not ours is left as it is and opened for reading where it
    // can be; otherwise an empty database in memory stands in. An unreachable server
    // falls back to the local file.
    // Null only when not even a database in memory can be made (no SQLite driver).
    static std::unique_ptr<Store> open(QStringList* messages = nullptr);
    // Opens a given SQLite file (tests).
    static std::unique_ptr<Store> openFile(const QString& path, QStringList* messages = nullptr);
    // Opens a server by its URL, postgresql://user[:password]@host[:port]/db, or with
    // ?host=/socket/dir for a Unix socket. Null (and the reason) when it cannot be reached
    // or its tables are not ours.
    static std::unique_ptr<Store> openServer(const QString& url, QString* error = nullptr);
    // $XDG_DATA_HOME/jaxo/history.sqlite.
    static QString localFile();
    // The login name rows carry.
    static QString learnerName();
    // A server address as it may be shown: every form of password taken out.
    static QString shownAddress(const QString& url);

    virtual ~Store() = default;
    virtual QString location() const = 0;  // the file path or the server URL without a password
    virtual bool isClassServer() const = 0;
    // Rows recorded here outlast the run: false for a store opened only for reading and
    // for the database in memory that stands in when nothing else could be opened.
    virtual bool keeps() const = 0;
    // What keeps this store from being the whole, writable history, and the last read
    // that failed, with their causes; empty when all is well.
    virtual QString problem() const = 0;

    // One transaction: the session and its misses. Returns false (and a message) on failure.
    virtual bool record(Session& session, QString* message = nullptr) = 0;
    // Newest first; kind empty means every kind; wholeClass only matters on a class server
    // (otherwise only this learner's rows). limit 0 means all. Misses are not filled.
    virtual QList<Session> sessions(const QString& kind = {}, bool wholeClass = false, int limit = 0) const = 0;
    // The ids of sessions(kind, wholeClass), latest start first (the later recorded first
    // among equal starts): what a table pages through.
    virtual QList<qint64> sessionIds(const QString& kind, bool wholeClass) const;
    // These sessions, in the order asked; an id no longer there is left out. Misses not filled.
    virtual QList<Session> sessionsById(const QList<qint64>& ids) const;
    // The charts' points, oldest first: one per session, or one per day when there are
    // more than perSession sessions.
    virtual QList<ChartPoint> chartPoints(const QString& kind, bool wholeClass, int perSession) const;
    // The misses of one session.
    virtual QList<Miss> misses(qint64 sessionId) const = 0;
    // The most-missed units of one unit type over this learner's last `recentSessions` sessions.
    // scheme: only sessions typed in that input scheme (empty: all).
    virtual QList<MissTally> topMisses(const QString& unit, int recentSessions, int limit,
                                       const QString& scheme = QString()) const = 0;
    // How often each item of one unit was asked for over this learner's last
    // `recentSessions` sessions (of that scheme, when one is named); sessions from before
    // these were counted add nothing.
    virtual QHash<QString, int> typedCounts(const QString& unit, int recentSessions,
                                            const QString& scheme = QString()) const {
        Q_UNUSED(unit);
        Q_UNUSED(recentSessions);
        Q_UNUSED(scheme);
        return {};
    }
    // The review items due on or before `day`, earliest first: none where the store
    // keeps no schedule (a database from before schedules, a store that only reads).
    virtual QList<ReviewItem> dueReviews(const QDate& day) const {
        Q_UNUSED(day);
        return {};
    }
    // The commonest "typed X for Y" of one unit over this learner's last
    // `recentSessions` sessions, commonest first; a miss with nothing typed is left out.
    virtual QList<Confusion> confusions(const QString& unit, int recentSessions, int limit) const;
    // The sessions recorded here while `server` was away, oldest first, misses filled.
    virtual QList<Session> awaiting(const QString& server) const {
        Q_UNUSED(server);
        return {};
    }
    // The session with this uid has reached its server.
    virtual bool delivered(const QString& uid) {
        Q_UNUSED(uid);
        return true;
    }
};

}  // namespace history
