#pragma once

// The calculator's windows and the controls it addresses by name. The toolkit compares
// names without regard to case.

namespace qv::app::name {

inline constexpr const char* FORM_1 = "Form_1";
inline constexpr const char* QV_LIC = "qv_lic";
inline constexpr const char* QV_HELP = "qv_help";

// On "Form_1": the inputs, the results and the button.
inline constexpr const char* V1 = "V1";
inline constexpr const char* V2 = "V2";
inline constexpr const char* V3 = "V3";
inline constexpr const char* V4 = "V4";
inline constexpr const char* V5 = "V5";
inline constexpr const char* B1 = "B1";

// On "qv_lic": the two contact links and its "Close" button; on "qv_help", its "Close".
inline constexpr const char* IP1 = "ip1";
inline constexpr const char* IP2 = "ip2";
inline constexpr const char* BUTTON_1 = "Button_1";
inline constexpr const char* BUTTON_2 = "Button_2";

} // namespace qv::app::name
