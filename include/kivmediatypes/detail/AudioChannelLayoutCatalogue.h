// The channel layout catalogue, written once: one row per parameterless factory, its name and its
// labels as abbreviations, channel 0 first ("*" is a discrete channel). The public header expands
// the rows into declarations, the library into the definitions (the abbreviations are resolved
// against the label table at compile time, so a misspelt one does not build), and tools and tests
// into lists of (name, factory). Not part of the public interface.
//
// A name of the form Create_<abbreviations joined by _>_ChannelLayout lists its labels in order;
// the two rows marked "+ Tbc" also carry a top-back-centre channel between Tbl and Tbr that their
// names leave out.
#pragma once

// clang-format off
#define KIVMT_AUDIO_CHANNEL_LAYOUT_CATALOGUE(X)                                                        \
    X(CreateMonoChannelLayout,                 "*")                                                    \
    X(CreateStereoChannelLayout,               "L R")                                                  \
    X(CreateMatrixStereoChannelLayout,         "Lt Rt")                                                \
    X(CreateQuadraphonicChannelLayout,         "L R Ls Rs")                                            \
    X(CreateAmbisonicsBFormatChannelLayout,    "W X Y Z")                                              \
    X(CreatePentagonalChannelLayout,           "L R Ls Rs C")                                          \
    X(CreateBroadcast51ChannelLayout,          "L R C LFE Ls Rs")                                      \
    X(Create51ChannelLayout,                   "L R C LFE Ls Rs")                                      \
    X(CreateLegacy51ChannelLayout,             "L R Ls Rs C LFE")                                      \
    X(CreateHexagonalChannelLayout,            "L R Ls Rs C Cs")                                       \
    X(Create7_1ChannelLayout,                  "L R C LFE Ls Rs Lc Rc")                                \
    X(Create7_1EMagicChannelLayout,            "L R Ls Rs C LFE Lc Rc")                                \
    X(Create7_1ItuChannelLayout,               "L R C LFE Ls Rs Rls Rrs")                              \
    X(Create7_1MpegChannelLayout,              "C Lc Rc L R Ls Rs LFE")                                \
    X(CreateCubeChannelLayout,                 "L R Ls Rs Vhl Vhr Tbl Tbr")                            \
    X(CreateOctagonalChannelLayout,            "L R Ls Rs C Cs Lsd Rsd")                               \
    X(CreateSmpteDtvChannelLayout,             "L R C LFE Ls Rs Lt Rt")                                \
    X(Create_VST_7_1_Cine_Center_High_Layout,  "L R C LFE Ls Rs Cs Vhc")                               \
    X(Create_VST_7_1_Cine_Front_High_Layout,   "L R C LFE Ls Rs Vhl Vhr")                              \
    X(Create_VST_7_1_Cine_Side_High_Layout,    "L R C LFE Ls Rs Tsl Tsr")                              \
    X(Create_VST_7_1_Cine_Top_Center_Layout,   "L R C LFE Ls Rs Cs Ts")                                \
    X(CreateVST10_2ChannelLayout,              "L R C LFE Ls Rs Vhl Vhc Vhr Tbl Tbr LFE2")             \
    X(CreateVST10_2_PlusChannelLayout,         "L R C LFE Ls Rs Lc Rc Vhl Vhc Vhr Tbl Tbr LFE2")       \
    /* Digital cinema: always 16 channels, the unlisted positions discrete. */                         \
    X(CreateSMPTEDigitalCinema1Channel,        "*   *   C   *   *   *   *   *   *   *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema2Channel,        "Lt  Rt  *   *   *   *   *   *   *   *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema4Channel,        "L   R   C   *   Cs  *   *   *   *   *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema6Channel,        "L   R   C   LFE Ls  Rs  *   *   *   *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema7Channel,        "L   R   C   LFE Ls  Rs  *   *   Cs  *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema8Channel,        "L   R   C   LFE Ls  Rs  Lc  Rc  *   *   *   *   *   *   *   *") \
    X(CreateSMPTEDigitalCinema9Channel,        "L   R   C   LFE Ls  Rs  Lc  Rc  Cs  *   *   *   *   *   *   *") \
    /* Named by their labels. */                                                                      \
    X(Create_Bfl_Bfr_ChannelLayout,                          "Bfl Bfr")                                \
    X(Create_C_LFE_ChannelLayout,                            "C LFE")                                  \
    X(Create_C_L_R_ChannelLayout,                            "C L R")                                  \
    X(Create_C_L_R_Cs_ChannelLayout,                         "C L R Cs")                               \
    X(Create_C_L_R_Ls_Rs_ChannelLayout,                      "C L R Ls Rs")                            \
    X(Create_C_L_R_Ls_Rs_Cs_ChannelLayout,                   "C L R Ls Rs Cs")                         \
    X(Create_C_L_R_Ls_Rs_Cs_LFE_ChannelLayout,               "C L R Ls Rs Cs LFE")                     \
    X(Create_C_L_R_Ls_Rs_LFE_ChannelLayout,                  "C L R Ls Rs LFE")                        \
    X(Create_C_L_R_Ls_Rs_Rls_Rrs_ChannelLayout,              "C L R Ls Rs Rls Rrs")                    \
    X(Create_C_L_R_Ls_Rs_Rls_Rrs_Cs_ChannelLayout,           "C L R Ls Rs Rls Rrs Cs")                 \
    X(Create_L_C_R_ChannelLayout,                            "L C R")                                  \
    X(Create_L_C_R_Cs_ChannelLayout,                         "L C R Cs")                               \
    X(Create_L_C_R_Cs_LFE_ChannelLayout,                     "L C R Cs LFE")                           \
    X(Create_L_C_R_LFE_ChannelLayout,                        "L C R LFE")                              \
    X(Create_L_C_R_Ls_Rs_ChannelLayout,                      "L C R Ls Rs")                            \
    X(Create_L_C_R_Ls_Rs_LFE_ChannelLayout,                  "L C R Ls Rs LFE")                        \
    X(Create_L_R_C_ChannelLayout,                            "L R C")                                  \
    X(Create_L_R_C_Cs_ChannelLayout,                         "L R C Cs")                               \
    X(Create_L_R_C_LFE_ChannelLayout,                        "L R C LFE")                              \
    X(Create_L_R_C_LFE_Cs_ChannelLayout,                     "L R C LFE Cs")                           \
    X(Create_L_R_C_LFE_Ls_Rs_Cs_ChannelLayout,               "L R C LFE Ls Rs Cs")                     \
    X(Create_L_R_C_LFE_Ls_Rs_Cs_Lsd_Rsd_ChannelLayout,       "L R C LFE Ls Rs Cs Lsd Rsd")             \
    X(Create_L_R_C_LFE_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout,                                  \
                                                 "L R C LFE Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr") /* + Tbc */ \
    X(Create_L_R_C_LFE_Ls_Rs_Lc_Rc_Cs_ChannelLayout,         "L R C LFE Ls Rs Lc Rc Cs")               \
    X(Create_L_R_C_LFE_Ls_Rs_Lsd_Rsd_ChannelLayout,          "L R C LFE Ls Rs Lsd Rsd")                \
    X(Create_L_R_C_LFE_Ls_Rs_Lsd_Rsd_Tsl_Tsr_ChannelLayout,  "L R C LFE Ls Rs Lsd Rsd Tsl Tsr")        \
    X(Create_L_R_C_LFE_Ls_Rs_Pl_Pr_ChannelLayout,            "L R C LFE Ls Rs Pl Pr")                  \
    X(Create_L_R_C_LFE_Ls_Rs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout, "L R C LFE Ls Rs Ts Vhl Vhc Vhr Tbl Tbr") \
    X(Create_L_R_C_LFE_Ls_Rs_Ts_Vhl_Vhr_Tbl_Tbr_ChannelLayout,     "L R C LFE Ls Rs Ts Vhl Vhr Tbl Tbr")     \
    X(Create_L_R_C_LFE_Ls_Rs_Vhl_Vhr_Tbl_Tbr_ChannelLayout,        "L R C LFE Ls Rs Vhl Vhr Tbl Tbr")        \
    X(Create_L_R_C_Ls_Rs_ChannelLayout,                      "L R C Ls Rs")                            \
    X(Create_L_R_C_Ls_Rs_Cs_ChannelLayout,                   "L R C Ls Rs Cs")                         \
    X(Create_L_R_C_Ls_Rs_Cs_Lsd_Rsd_ChannelLayout,           "L R C Ls Rs Cs Lsd Rsd")                 \
    X(Create_L_R_C_Ls_Rs_Cs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout,                                      \
                                                 "L R C Ls Rs Cs Ts Vhl Vhc Vhr Tbl Tbc Tbr") /* + Tbc */ \
    X(Create_L_R_C_Ls_Rs_Lc_Rc_ChannelLayout,                "L R C Ls Rs Lc Rc")                      \
    X(Create_L_R_C_Ls_Rs_Lc_Rc_Cs_ChannelLayout,             "L R C Ls Rs Lc Rc Cs")                   \
    X(Create_L_R_C_Ls_Rs_Lsd_Rsd_ChannelLayout,              "L R C Ls Rs Lsd Rsd")                    \
    X(Create_L_R_C_Ls_Rs_Ts_Vhl_Vhc_Vhr_Tbl_Tbr_ChannelLayout, "L R C Ls Rs Ts Vhl Vhc Vhr Tbl Tbr")   \
    X(Create_L_R_C_Ls_Rs_Ts_Vhl_Vhr_Tbl_Tbr_ChannelLayout,   "L R C Ls Rs Ts Vhl Vhr Tbl Tbr")         \
    X(Create_L_R_C_Ls_Rs_Vhl_Vhr_Tbl_Tbr_ChannelLayout,      "L R C Ls Rs Vhl Vhr Tbl Tbr")            \
    X(Create_L_R_Cs_ChannelLayout,                           "L R Cs")                                 \
    X(Create_L_R_Cs_LFE_ChannelLayout,                       "L R Cs LFE")                             \
    X(Create_L_R_LFE_ChannelLayout,                          "L R LFE")                                \
    X(Create_L_R_LFE_Cs_ChannelLayout,                       "L R LFE Cs")                             \
    X(Create_L_R_LFE_Ls_Rs_ChannelLayout,                    "L R LFE Ls Rs")                          \
    X(Create_L_R_LFE_Ls_Rs_Lsd_Rsd_ChannelLayout,            "L R LFE Ls Rs Lsd Rsd")                  \
    X(Create_L_R_LFE_Ls_Rs_Vhl_Vhc_Vhr_Bfc_ChannelLayout,    "L R LFE Ls Rs Vhl Vhc Vhr Bfc")          \
    X(Create_L_R_Ls_Rs_C_ChannelLayout,                      "L R Ls Rs C")                            \
    X(Create_L_R_Ls_Rs_C_Lc_Rc_ChannelLayout,                "L R Ls Rs C Lc Rc")                      \
    X(Create_L_R_Ls_Rs_C_Rls_Rrs_ChannelLayout,              "L R Ls Rs C Rls Rrs")                    \
    X(Create_L_R_Ls_Rs_LFE_ChannelLayout,                    "L R Ls Rs LFE")                          \
    X(Create_L_R_Ls_Rs_Lsd_Rsd_ChannelLayout,                "L R Ls Rs Lsd Rsd")                      \
    X(Create_Lc_Rc_ChannelLayout,                            "Lc Rc")                                  \
    X(Create_Ls_Rs_ChannelLayout,                            "Ls Rs")                                  \
    X(Create_Lsd_Rsd_ChannelLayout,                          "Lsd Rsd")                                \
    X(Create_Tbl_Tbr_ChannelLayout,                          "Tbl Tbr")                                \
    X(Create_Tsl_Tsr_ChannelLayout,                          "Tsl Tsr")                                \
    X(Create_Vhl_Vhr_ChannelLayout,                          "Vhl Vhr")
// clang-format on
