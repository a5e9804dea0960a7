#include "attention/attention.h"
#include "attention/calls_page.h"
#include "attention/clients_page.h"
#include "attention/contracts_page.h"
#include "attention/installations_page.h"
#include "attention/orders_page.h"
#include "attention/quotes_page.h"
#include "framework/form/workspace.h"
#include "framework/list/prompt.h"

namespace crm {

namespace {

/// Shows the clients and all that is recorded for them, in six lists that have only the client's name in common.
class CW111 final : public ConfirmPanel {
public:
    CW111() : ConfirmPanel({.object = 111, .caption = "Atencion al Cliente"})
    {
        neverStaleFrom({&clients.av58rubro, &clients.av63emptip, &clients.av65conres, &calls.av12llatip});
        reloadOnPick({&clients.av65conres});

        // These change the name alone: the lists follow at their next reload.
        av5clinom.onDoubleClick([this] { av5clinom.set({}); });
        for (Column* name : {&clients.a155emnom, &orders.a155emnom, &installations.a155emnom, &contracts.a155emnom})
            name->onClick([this, name] { av5clinom.set(name->value()); });
    }

private:
    /// On opening, the status message speaks for the quotes.
    void start() override
    {
        DoRefresh();
        quotes.grid.NoDataMsg();
        av5clinom.VLSetFocus();
    }

    /// The clients come last, so the status message speaks for them.
    std::vector<CVlSubFile*> reloadOrder() override
    {
        return {&calls.grid, &orders.grid, &installations.grid, &contracts.grid, &quotes.grid, &clients.grid};
    }

    /// "Confirmar" and "Ayuda" leave even a pending reload as it is.
    void FormRefresh() override
    {
        if (!InRoutine("'CONFIRMAR'") && !InRoutine("'AYUDA'"))
            ConfirmPanel::FormRefresh();
    }

    TextField av5clinom{this, {.name = "Nombre del cliente"}};
    CVLTab frame{this};
    CW111Pg7Tb6 clients{frame, av5clinom};
    CW111Pg20Tb6 calls{frame, av5clinom};
    CW111Pg33Tb6 orders{frame, av5clinom};
    CW111Pg40Tb6 installations{frame, av5clinom};
    CW111Pg49Tb6 contracts{frame, av5clinom};
    CW111Pg59Tb6 quotes{frame, av5clinom};
    CVLTabPage administration{frame, "Administración"};
};

} // namespace

void watncliente()
{
    showScreen<CW111>();
}

} // namespace crm
