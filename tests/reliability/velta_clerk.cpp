// One clerk of the two-clerks test, run as a process of its own: in the register's list
// window it saves new destinations and changes rows, its own and the other clerk's, read from
// a list it reads again only now and then, as a clerk at a second desk would.
//
//   velta_clerk NAME SAVES PARAM...
//
// NAME is the clerk's code prefix, SAVES how many destinations it saves, PARAM the database's
// NAME=value lines. One line per save goes to the standard output, its fields separated by
// tabs:
//   new     SIGLA  ID    ok|refused  [MESSAGE]
//   change  ID     FROM  TO          ok|refused  [MESSAGE]
// where FROM is the description the clerk read and TO the one it saved.
#include <QApplication>
#include <QRegularExpression>
#include <cstdio>
#include <random>

#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/routines/Registration.h"
#include "support/FakeDialogs.h"

namespace {

// Rows read again after this many saves of each kind.
constexpr int kRefreshEvery = 10;

class Clerk {
public:
    explicit Clerk(const QString& name)
        : name_(name),
          random_(std::hash<std::string>{}(name.toStdString())),
          window_(TF_Global_Form5::create<TF_DestinoAbate>()) {
        // Answers No to every question: the changed-by-another-user one keeps the input.
        dialogs_.answerAlways(ui::Answer::No);
        window_->show();
        list().close();
        list().param("TIPO").setAsInteger(2);
        list().open();
    }

    void work(int saves) {
        for (int number = 1; number <= saves; ++number) {
            if (number % kRefreshEvery == 1)
                refresh();
            create(number);
            change(number);
        }
    }

private:
    db::Query& list() { return window_->MainTable; }

    void refresh() {
        static const QRegularExpression clerkCode(QStringLiteral("^[A-Z]\\d+$"));
        list().close();
        list().open();
        keys_.clear();
        for (list().first(); !list().eof(); list().next())
            if (clerkCode.match(list().fieldByName("SIGLA").asString()).hasMatch())
                keys_.push_back(list().fieldByName("ID_DESTINO_ABATE").asFloat());
    }

    void create(int number) {
        const QString sigla = name_ + QString::number(number);
        list().append();
        const double id = list().fieldByName("ID_DESTINO_ABATE").asFloat();
        list().fieldByName("SIGLA").setAsString(sigla);
        list().fieldByName("DESCRICAO").setAsString("Novo " + sigla);
        list().fieldByName("TIPO_DESTINO").setAsString("D");
        list().fieldByName("CLASSIFICACAO_RASTREABILIDADE").setAsString(sigla);
        report({"new", sigla, QString::number(id, 'f', 0)});
        if (save())
            keys_.push_back(id);
    }

    void change(int number) {
        if (keys_.empty())
            return;
        const double id = keys_[random_() % keys_.size()];
        if (!list().locate("ID_DESTINO_ABATE", id))
            return;
        const QString from = list().fieldByName("DESCRICAO").asString();
        const QString to = name_ + "c" + QString::number(number);
        list().edit();
        list().fieldByName("DESCRICAO").setAsString(to);
        report({"change", QString::number(id, 'f', 0), from, to});
        save();
    }

    // The editor's save; a refused one is dropped from the list.
    bool save() {
        const qsizetype shown = dialogs_.texts().size();
        try {
            F_DestinoAbateDetalhe->MainTable = &list();
            F_DestinoAbateDetalhe->Grava();
            finish({"ok"});
            return true;
        } catch (const db::Abort&) {
            finish({"refused", dialogs_.texts().mid(shown).join(' ')});
        } catch (const db::Error& error) {
            finish({"refused", error.message()});
        }
        list().cancel();
        list().cancelUpdates();
        return false;
    }

    void report(const QStringList& fields) { line_ = fields; }
    void finish(const QStringList& fields) {
        QString text = (line_ + fields).join('\t');
        text.replace('\n', ' ').replace('\r', ' ');
        std::fputs(qPrintable(text + '\n'), stdout);
    }

    QString name_;
    std::mt19937 random_;
    ui::FakeDialogs dialogs_;
    std::unique_ptr<TF_DestinoAbate> window_;
    std::vector<double> keys_;
    QStringList line_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fputs("usage: velta_clerk NAME SAVES PARAM...\n", stderr);
        return 2;
    }
    schema::registerWithDatabaseLayer();
    db::Database database(QStringLiteral("Data_Base"));
    database.setParams(args.mid(2));
    database.open();
    Clerk(args[0]).work(args[1].toInt());
    return 0;
}
