/*
 * Asks for the date, time, texts and outcome of a call's technical service and hands them to
 * pcargarconlusion(), which writes them. The result is kept in the screen, and
 * wconclusionservicio() returns it once the modal run has ended.
 */
#include "framework/controls/edit_box.h"
#include "framework/controls/group.h"
#include "framework/list/prompt.h"
#include "shell/messages.h"
#include "techservice/record_conclusion.h"

namespace crm {

namespace {

const ChoiceSource outcomes{{{"S", "Concluido"}, {"N", "No Concluido"}}};

/// Asks how the technical service of a call ended.
class CW117 final : public ConfirmPanel {
public:
    explicit CW117(ServiceCall call)
        : ConfirmPanel({.object = 117, .caption = "Conclusión", .hasRefreshButton = false}), call_(call)
    {
    }

    bool finishedOrders() const { return av21confir; }

private:
    void confirmReached() override { DoEnter(); }

    void DoEnter() override
    {
        const bool concluded = av22serest.text() == "S";
        // The texts are handed over for either outcome. The result is true only for S with a
        // successful write, so false can mean not concluded, cancelled or failed.
        av21confir = pcargarconlusion(call_, {.date = av5serfecr.date(),
                                              .time = av6serhorr.text(),
                                              .text = av8sercon.text(),
                                              .suggestion = av7sersug.text(),
                                              .concluded = concluded});
        // Tests the chosen outcome and not the result, so a failed write of a concluded service
        // does not bring this message.
        if (!concluded)
            vl_errmw("Aun no ha Concluido el Servicio");
        // Closes the window on every path, also after a failed or cancelled write.
        ReleaseAll();
    }

    const ServiceCall call_;
    bool av21confir = false;

    CVLRect frame{this, {}};
    DateField av5serfecr{this, {.label = "Fecha:"}};
    TextField av6serhorr{this, {.label = "Hora:", .length = 8, .beside = true}};
    WrappedTextField av8sercon{this, {}, {.label = "Conclusión", .length = 150}};
    WrappedTextField av7sersug{this, {}, {.label = "Sugerencia", .length = 150}};
    CVlComboBox av22serest{this, {.label = "Estado "}, outcomes};
};

} // namespace

bool wconclusionservicio(ServiceCall call)
{
    CW117 screen(call);
    screen.runModal();
    return screen.finishedOrders();
}

} // namespace crm
