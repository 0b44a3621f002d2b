#pragma once

#include <QLatin1String>

// The objects of the shared database that the module calls by name: the role it enables,
// the stored routines and the hand-over table. The database provides them; the module
// relies only on their names, arguments and results.
namespace StoredRoutines {

inline constexpr QLatin1String role{"VELTA_USER"};
inline constexpr QLatin1String setNlsParameters{"VELTA.SET_NLS_PARAMETERS"};
inline constexpr QLatin1String setEmpresa{"VELTA.PKG_VELTA.SET_EMPRESA"};
inline constexpr QLatin1String getEmpresa{"VELTA.PKG_VELTA.GET_EMPRESA"};
inline constexpr QLatin1String getNoInsert{"velta.pkg_velta.get_NO_INSERT"};
inline constexpr QLatin1String getNoUpdate{"velta.pkg_velta.get_NO_UPDATE"};
inline constexpr QLatin1String getNoDelete{"velta.pkg_velta.get_NO_DELETE"};
inline constexpr QLatin1String converteNumeroEmHoras{"velta.converte_numero_em_horas"};
inline constexpr QLatin1String mensagemErro{"velta.pkg_erro.mensagem_erro"};
inline constexpr QLatin1String gravaInconsistencia{
    "VELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia"};
inline constexpr QLatin1String zeraInconsistencia{
    "VELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia"};
inline constexpr QLatin1String sessionTable{"velta.velta_session"};

}  // namespace StoredRoutines
