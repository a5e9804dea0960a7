/*
 * Describes the main menu as plain data: pads, their bars and, for a bar that opens a screen, the
 * function that does it. CW39 walks the result in its constructor, adds pads and bars in this
 * order and makes a command of each event id that has a program. A new screen therefore enters the
 * menu with one more row here.
 */
#include "app/main_window/main_menu.h"

#include "attention/attention.h"
#include "calls/calls.h"
#include "catalogs/contactstates/contactstates.h"
#include "catalogs/geography/geography.h"
#include "catalogs/products/products.h"
#include "catalogs/servicetypes/servicetypes.h"
#include "clients/clients.h"
#include "contracts/contracts.h"
#include "installations/installations.h"
#include "staff/staff.h"
#include "techservice/techservice.h"
#include "telemarketing/telemarketing.h"
#include "users/users.h"

namespace crm {

std::vector<MainMenuPad> bmenubar()
{
    // CW39 attaches a bar to its pad by the pad's caption, so each pad needs a caption of its own,
    // and it registers commands by event id, so each bar needs its own id. A row may do without a
    // program and then gets no command from the table. The closing bar is such a row, because CW39
    // ties its id to ReleaseAll.
    return {
        {"&TeleMarketing",
         {
             {"Empresas", "Id_telemarketing", wempresas},
         }},
        {"Atención al &Cliente",
         {
             {"Atn Cliente", "Id_atn_cliente", watncliente},
             {},
             {"Cliente", "Id_cliente", wtrabajarconcliente},
             {"Llamadas", "Id_llamadas", wtrabajarconllamadas},
             {"Servicio Técnico", "Id_serviccio_tecnico", wservserviciostecnicos},
             {"Instalación", "Id_instalacion", wserinstalacion},
             {"Presupuesto", "Id_presupuesto", wservpresupuestos},
             {"Contrato", "Id_contrato", wservcontratos},
         }},
        {"&Administración",
         {
             {"Facturas", "Id_facturas"},
             {"Recibos", "Id_recibos"},
         }},
        {"&Utitlitarios",
         {
             {"Técnicos", "Id_tecnico", wtecnicos},
             {"Usuarios", "Id_usuario", wusuarios},
             {"Personales", "Id_personal", wpersonal},
             {"Tipos de Servicio", "Id_tipos_de_servicio", ttiposervicios},
             {"Servicios Técnicos", "Id_servicios_tcnicos", wserviciostecnicos},
             {"Alarmas", "Id_alarmas", walarmas},
             {"Estados", "Id_estados", westados},
             {"Rubros", "Id_rubros", wrubros},
             {"Productos", "Id_productos", wproductos},
             {"Departamentos", "Id_departamento", wdepartamentos},
             {"Ciudad", "Id_ciudad", wciudad},
             {"Depart Localidad", "Id_depart_localidad", wdeplocalidad},
         }},
        {"&Salir",
         {
             {"Cerrar Aplicación", closeApplicationEvent},
         }},
    };
}

} // namespace crm
