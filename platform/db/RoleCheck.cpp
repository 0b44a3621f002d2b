/*
 * A cursor that proves a role's password to the database by challenge and response, binding only a
 * derived value. Executing it runs the challenge SQL for a salt and a fresh challenge, takes the
 * lowercase hex SHA-256 of the hex SHA-256 of salt plus password followed by the challenge, and
 * sends that through the answer SQL as its one parameter. It returns no rows, so the fetch and
 * column methods report nothing.
 */
#include "RoleCheck.h"

#include <QCryptographicHash>
#include <utility>

namespace db {

namespace {

QString sha256Hex(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString proof(const QString& salt, const QString& password, const QString& challenge) {
    return sha256Hex(sha256Hex(salt + password) + challenge);
}

// Runs the exchange each time it is executed; it returns no rows.
class RoleCheckCursor : public Cursor {
public:
    RoleCheckCursor(Connection& connection, const RoleCheckSql& sql)
        : connection_(connection), sql_(sql), password_(sql.password) {}

    // Any bound parameter, whatever its index, replaces the password taken from the SQL
    // description.
    void bind(int, const QVariant& value) override { password_ = value.toString(); }

    void execute() override {
        const auto [salt, challenge] = askChallenge();
        const std::unique_ptr<Cursor> answer =
            connection_.prepare({sql_.answer, {QStringLiteral("PROVA")}});
        answer->bind(1, proof(salt, password_, challenge));
        answer->execute();
    }

    bool fetch() override { return false; }
    int columnCount() const override { return 0; }
    QString columnName(int) const override { return {}; }
    FieldType columnType(int) const override { return FieldType::Unknown; }
    QVariant value(int) const override { return {}; }
    qint64 rowsAffected() const override { return 0; }

private:
    // The role's salt and a fresh challenge.
    std::pair<QString, QString> askChallenge() {
        const std::unique_ptr<Cursor> challenge = connection_.prepare({sql_.challenge, {}});
        challenge->execute();
        // With no challenge row, salt and challenge are both empty and the proof is still sent.
        if (!challenge->fetch())
            return {};
        return {challenge->value(0).toString(), challenge->value(1).toString()};
    }

    Connection& connection_;
    RoleCheckSql sql_;
    QString password_;
};

}  // namespace

std::unique_ptr<Cursor> prepareRoleCheck(Connection& connection, const NativeStatement& statement) {
    return std::make_unique<RoleCheckCursor>(connection, *statement.roleCheck);
}

}  // namespace db
