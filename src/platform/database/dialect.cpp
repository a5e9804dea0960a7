/*
 * Rewrites statements from SQL Server's dialect for the engine in use. `translate` cuts the text
 * into tokens, notes what the original says about locks and patterns, lets the rules of one engine
 * edit the tokens in place, and joins them again. The resulting `Translation` also carries what
 * `adapted` needs later, at each run, to prepare the values. The order of the edits matters, since
 * some rules look for words that others remove, and added text is not split into tokens.
 */
#include "platform/database/dialect.h"

#include <QStringList>

#include <algorithm>

namespace crm {

namespace {

/// A word, a bracketed name, a text literal or one other character, with the blanks that follow it.
struct Token {
    QString text;
    // Kept with the token so that joining gives back the original spacing, and so that text can be
    // added behind a token without shifting any index.
    QString blanks;

    bool is(const char* word) const { return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; }
    bool isAnyOf(std::initializer_list<const char*> words) const
    {
        return std::ranges::any_of(words, [this](const char* word) { return is(word); });
    }
    bool isLiteral() const { return text.startsWith(u'\''); }
    bool isBracketed() const { return text.startsWith(u'['); }
    QString name() const { return (isBracketed() ? text.mid(1, text.size() - 2) : text).toLower(); }
};

bool isWordCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_' || character == u'@';
}

qsizetype endOfToken(const QString& sql, qsizetype start)
{
    const QChar first = sql[start];
    if (first == u'\'' || first == u'[') {
        // A doubled quote needs no special case: 'it''s' becomes the literals 'it' and 's' with no
        // blanks between, which join to the same text. An unclosed literal or name runs to the
        // end.
        const qsizetype closing = sql.indexOf(first == u'[' ? u']' : u'\'', start + 1);
        return closing < 0 ? sql.size() : closing + 1;
    }
    if (!isWordCharacter(first))
        return start + 1;
    return std::find_if_not(sql.begin() + start, sql.end(), isWordCharacter) - sql.begin();
}

/// A statement as tokens, which the rules below edit in place.
class Tokens {
public:
    explicit Tokens(const QString& sql)
    {
        for (qsizetype start = 0; start < sql.size();) {
            const qsizetype end = endOfToken(sql, start);
            qsizetype next = end;
            while (next < sql.size() && sql[next].isSpace())
                ++next;
            // Only blanks at the very start get here as a token of their own. Dropping them puts
            // the statement's verb at index 0, where the rules look for it.
            if (!sql[start].isSpace())
                tokens_.append({sql.mid(start, end - start), sql.mid(end, next - end)});
            start = next;
        }
    }

    qsizetype size() const { return tokens_.size(); }
    /// Outside the statement: an empty token.
    Token at(qsizetype index) const { return tokens_.value(index); }
    /// The index of the word, or `size()`.
    qsizetype find(const char* word, qsizetype from = 0) const
    {
        while (from < size() && !tokens_[from].is(word))
            ++from;
        return std::min(from, size());
    }
    bool contains(const char* word) const { return find(word) < size(); }

    void replace(qsizetype index, const QString& text) { tokens_[index].text = text; }
    // The text goes before anything added earlier behind the same token, so of two additions the
    // later one comes first in the statement.
    void addAfter(qsizetype index, const QString& text) { tokens_[index].blanks.prepend(u' ' + text); }
    void remove(qsizetype first, qsizetype count) { tokens_.remove(first, std::min(count, size() - first)); }

    QString joined() const
    {
        QString sql;
        for (const Token& token : tokens_)
            sql += token.text + token.blanks;
        return sql;
    }

private:
    QList<Token> tokens_;
};

QSet<size_t> patternMarkers(const Tokens& tokens)
{
    // A pattern lasts from LIKE to the next AND, OR or ORDER, so all markers of a concatenation
    // count. In "a = ? AND b LIKE ? + '%' AND c = ?" only marker 1 is in the set. A question mark
    // inside a literal is no token of its own and is not counted.
    QSet<size_t> markers;
    size_t marker = 0;
    bool inPattern = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token token = tokens.at(i);
        if (token.isAnyOf({"LIKE", "AND", "OR", "ORDER"}))
            inPattern = token.is("LIKE");
        if (!token.is("?"))
            continue;
        if (inPattern)
            markers.insert(marker);
        ++marker;
    }
    return markers;
}

/// Current versions of SQL Server reject this hint.
void dropFastFirstRow(Tokens& tokens)
{
    // Each search starts again from the front because a removal shifts the indexes. A hint alone
    // in its parentheses goes with them and the word before them; in a list it takes one comma
    // along, so "(FASTFIRSTROW, NOLOCK)" becomes "(NOLOCK)".
    for (qsizetype i = 0; (i = tokens.find("FASTFIRSTROW")) < tokens.size();) {
        if (tokens.at(i - 1).is("(") && tokens.at(i + 1).is(")"))
            tokens.remove(i - 2, 4);
        else if (tokens.at(i - 1).is(","))
            tokens.remove(i - 1, 2);
        else
            tokens.remove(i, tokens.at(i + 1).is(",") ? 2 : 1);
    }
}

void dropTableHints(Tokens& tokens)
{
    for (qsizetype i = 0; (i = tokens.find("WITH", i + 1)) < tokens.size();) {
        if (tokens.at(i + 1).is("("))
            tokens.remove(i, tokens.find(")", i) - i + 1);
    }
}

/// How SQLite and PostgreSQL spell what SQL Server calls `@@IDENTITY` and `GETDATE()`.
struct Spelling {
    const char* identity;
    const char* now;
};

void respell(Tokens& tokens, const Spelling& spelling)
{
    dropTableHints(tokens);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token token = tokens.at(i);
        if (token.is("@@IDENTITY")) {
            tokens.replace(i, spelling.identity);
        } else if (token.is("GETDATE")) {
            tokens.replace(i, spelling.now);
            // The parentheses are emptied rather than removed, which keeps the indexes and the
            // blanks behind them.
            tokens.replace(i + 1, "");
            // A plus sign counts as concatenation only beside a literal, as in "? + '%'"; between
            // two columns it stays an addition.
            tokens.replace(i + 2, "");
        } else if (token.is("+") && (tokens.at(i - 1).isLiteral() || tokens.at(i + 1).isLiteral())) {
            tokens.replace(i, "||");
        }
    }
}

void toSqlServer(Tokens& tokens, int limit)
{
    dropFastFirstRow(tokens);
    if (limit > 0) {
        // SQL Server accepts WITH TIES only with an ORDER BY. It keeps rows that are equal in that
        // order from being split by the limit.
        const QString ties = tokens.contains("ORDER") ? " WITH TIES" : "";
        tokens.addAfter(tokens.at(1).is("DISTINCT") ? 1 : 0, QString("TOP %1").arg(limit) + ties);
    }
}

/// The collation is named in each query rather than in the tables, which so stay usable with any SQLite tool.
void toSqlite(Tokens& tokens, const QSet<QString>& textColumns)
{
    respell(tokens, {.identity = "last_insert_rowid()", .now = "datetime('now', 'localtime')"});
    if (!tokens.at(0).isAnyOf({"SELECT", "UPDATE", "DELETE"}))
        return;
    // Starting at the first of the two clauses leaves the selected columns and an UPDATE's
    // assignments alone. With neither clause, both searches give `size()` and nothing is added.
    for (qsizetype i = std::min(tokens.find("WHERE"), tokens.find("ORDER")); i < tokens.size(); ++i) {
        // A name before a dot is a table's, even if a column shares it. With "name" in the set,
        // "WHERE c.Name = ?" becomes "WHERE c.Name COLLATE spanish = ?".
        if (textColumns.contains(tokens.at(i).name()) && !tokens.at(i + 1).isAnyOf({"LIKE", "."}))
            tokens.addAfter(i, QString("COLLATE ") + sqliteCollation);
    }
}

/// The names and aliases of the tables on the optional side of a LEFT JOIN.
QSet<QString> optionalTables(const Tokens& tokens)
{
    QSet<QString> names;
    // The token before ON is the alias if there is one, otherwise the table's name: "LEFT JOIN
    // Cities c ON" gives "c".
    for (qsizetype i = 0; (i = tokens.find("LEFT", i + 1)) < tokens.size();)
        names.insert(tokens.at(tokens.find("ON", i) - 1).name());
    return names;
}

/// Only an outer join yields NULL, and other terms are left alone because the clause would keep them off their index.
void sortNullLowest(Tokens& tokens)
{
    const QSet<QString> optional = optionalTables(tokens);
    // Skips ORDER and BY to reach the first term. Without an ORDER this lies past the end, and the
    // loop does not run.
    qsizetype first = tokens.find("ORDER") + 2;
    while (!optional.isEmpty() && first < tokens.size()) {
        const qsizetype last = tokens.find(",", first) - 1;
        // PostgreSQL ranks NULL highest unless told otherwise. A term without a table name may
        // come from an optional table, so it gets the clause too. With "c" optional, "c.Name DESC,
        // p.Id" becomes "c.Name DESC NULLS LAST, p.Id".
        if (!tokens.at(first + 1).is(".") || optional.contains(tokens.at(first).name()))
            tokens.addAfter(last, tokens.at(last).is("DESC") ? "NULLS LAST" : "NULLS FIRST");
        first = last + 2;
    }
}

void toPostgreSql(Tokens& tokens, int limit)
{
    QStringList closing;
    if (limit > 0)
        closing += QString("FETCH FIRST %1 ROWS %2").arg(limit).arg(tokens.contains("ORDER") ? "WITH TIES" : "ONLY");
    // Must be looked for before `respell`, which drops the hint.
    if (tokens.contains("UPDLOCK"))
        closing += "FOR UPDATE";

    respell(tokens, {.identity = "lastval()", .now = "clock_timestamp()::timestamp"});
    if (!closing.isEmpty())
        tokens.addAfter(tokens.size() - 1, closing.join(u' '));
    // Comes after the closing clauses are added: both may go behind the last token, and NULLS
    // FIRST or LAST has to stand before FETCH.
    sortNullLowest(tokens);
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token token = tokens.at(i);
        // PostgreSQL folds unquoted names to lower case, and `name` does the same here, so [City]
        // and City still mean one column.
        if (token.isBracketed())
            tokens.replace(i, u'"' + token.name() + u'"');
        if (token.is("LIKE")) {
            // The cast drops the padding; the columns' own collation does not allow patterns.
            tokens.addAfter(i - (tokens.at(i - 1).is("NOT") ? 2 : 1), R"(::text COLLATE "und-x-icu")");
            tokens.replace(i, "ILIKE");
        }
    }
}

} // namespace

Values Translation::adapted(Values parameters) const
{
    // The index of a value is the number of its marker, so the values must come in the order of
    // the question marks.
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].type() != Value::Type::Text)
            continue;
        QString text = withoutTrailingBlanks(parameters[i].toText());
        if (patternMarkers.contains(i))
            text.replace(specialCharacter, escapedCharacter);
        parameters[i] = std::move(text);
    }
    return parameters;
}

Translation translate(const QString& sql, const Dialect& dialect, int limit)
{
    Tokens tokens(sql);
    // Both are read from the untouched statement, while UPDLOCK is still there.
    Translation translation{.needsTransaction = !tokens.at(0).is("SELECT") || tokens.contains("UPDLOCK"),
                            .patternMarkers = patternMarkers(tokens)};
    // A write gets no row limit, whatever the caller asked for.
    if (!tokens.at(0).is("SELECT"))
        limit = 0;

    switch (dialect.product) {
    case Product::Sqlite:
        toSqlite(tokens, dialect.textColumns);
        break;
    case Product::PostgreSql:
        toPostgreSql(tokens, limit);
        translation.specialCharacter = R"(\)";
        translation.escapedCharacter = R"(\\)";
        break;
    default:
        toSqlServer(tokens, limit);
        // In a SQL Server pattern "[" opens a set of characters, and the set "[[]" holds just that
        // one: "a[b" is bound as "a[[]b".
        translation.specialCharacter = "[";
        translation.escapedCharacter = "[[]";
    }
    translation.sql = tokens.joined();
    return translation;
}

bool isOrdered(const QString& sql)
{
    // Looks at the raw text, so the two words must be one blank apart. `Cursor` reads a query that
    // does not pass in a single block without a limit.
    return sql.contains(QLatin1String("ORDER BY"), Qt::CaseInsensitive);
}

} // namespace crm
