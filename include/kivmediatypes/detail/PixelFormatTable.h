// The table of known pixel formats, written once: one row per format, in table order, giving the
// constant's suffix (kPixelFormat_<suffix>), the FourCC value, its text (first character in the least
// significant byte) and the property word. Every list the library and its tools hold — the
// kPixelFormat_ constants, the table behind AllPixelFormatsBegin/End, both lookups, kivmt's names —
// is generated from this one list; the library checks its rows at compile time.
//
// Expand it with a macro of four parameters:
//
//   #define NAME_OF(suffix, fourCC, text, properties) #suffix,
//   const char* const kNames[] = {KIVMT_KNOWN_PIXEL_FORMATS(NAME_OF)};
#pragma once

// clang-format off
#define KIVMT_KNOWN_PIXEL_FORMATS(ROW) \
    ROW(VUYA_4444_8u,                                        0x61797576, "vuya", 0x400C1) \
    ROW(VUYP_4444_8u,                                        0x70797576, "vuyp", 0x40141) \
    ROW(VUYX_4444_8u,                                        0x78797576, "vuyx", 0x401C1) \
    ROW(VUYA_4444_8u_709,                                    0x41595556, "VUYA", 0x400E1) \
    ROW(VUYP_4444_8u_709,                                    0x37707576, "vup7", 0x40161) \
    ROW(VUYX_4444_8u_709,                                    0x37787576, "vux7", 0x401E1) \
    ROW(VUYA_4444_15u,                                       0x61797556, "Vuya", 0x400C5) \
    ROW(VUYP_4444_15u,                                       0x70797556, "Vuyp", 0x40145) \
    ROW(VUYX_4444_15u,                                       0x78797556, "Vuyx", 0x401C5) \
    ROW(VUYA_4444_32f,                                       0x61795556, "VUya", 0x400DB) \
    ROW(VUYP_4444_32f,                                       0x70795556, "VUyp", 0x4015B) \
    ROW(VUYX_4444_32f,                                       0x78795556, "VUyx", 0x401DB) \
    ROW(VUYA_4444_32f_709,                                   0x61595576, "vUYa", 0x400FB) \
    ROW(VUYP_4444_32f_709,                                   0x37705556, "VUp7", 0x4017B) \
    ROW(VUYX_4444_32f_709,                                   0x37785556, "VUx7", 0x401FB) \
    ROW(BGRA_4444_8u,                                        0x61726762, "bgra", 0x40080) \
    ROW(BGRP_4444_8u,                                        0x70726762, "bgrp", 0x40100) \
    ROW(BGRX_4444_8u,                                        0x78726762, "bgrx", 0x40180) \
    ROW(BGRA_4444_15u,                                       0x61726742, "Bgra", 0x40084) \
    ROW(BGRP_4444_15u,                                       0x70726742, "Bgrp", 0x40104) \
    ROW(BGRX_4444_15u,                                       0x78726742, "Bgrx", 0x40184) \
    ROW(BGRA_4444_32f,                                       0x61724742, "BGra", 0x4009A) \
    ROW(BGRP_4444_32f,                                       0x70724742, "BGrp", 0x4011A) \
    ROW(BGRX_4444_32f,                                       0x78724742, "BGrx", 0x4019A) \
    ROW(BGRA_4444_32f_Linear,                                0x4C614742, "BGaL", 0x4209A) \
    ROW(BGRP_4444_32f_Linear,                                0x4C704742, "BGpL", 0x4211A) \
    ROW(BGRX_4444_32f_Linear,                                0x4C784742, "BGxL", 0x4219A) \
    ROW(ARGB_4444_8u,                                        0x62677261, "argb", 0x41080) \
    ROW(PRGB_4444_8u,                                        0x62677270, "prgb", 0x41100) \
    ROW(XRGB_4444_8u,                                        0x62677278, "xrgb", 0x41180) \
    ROW(ARGB_4444_15u,                                       0x62677241, "Argb", 0x41084) \
    ROW(PRGB_4444_15u,                                       0x62677250, "Prgb", 0x41104) \
    ROW(XRGB_4444_15u,                                       0x62677258, "Xrgb", 0x41184) \
    ROW(ARGB_4444_32f,                                       0x62675241, "ARgb", 0x4109A) \
    ROW(PRGB_4444_32f,                                       0x62675250, "PRgb", 0x4111A) \
    ROW(XRGB_4444_32f,                                       0x62675258, "XRgb", 0x4119A) \
    ROW(ARGB_4444_32f_Linear,                                0x4C675241, "ARgL", 0x4309A) \
    ROW(PRGB_4444_32f_Linear,                                0x4C675250, "PRgL", 0x4311A) \
    ROW(XRGB_4444_32f_Linear,                                0x4C675258, "XRgL", 0x4319A) \
    ROW(RGB_444_10u,                                         0x31424752, "RGB1", 0x40002) \
    ROW(UYVY_422_8u,                                         0x79767975, "uyvy", 0x40441) \
    ROW(UYVY_422_8u_709,                                     0x37767975, "uyv7", 0x40461) \
    ROW(YUYV_422_8u,                                         0x32797579, "yuy2", 0x41441) \
    ROW(YUYV_422_8u_709,                                     0x33797579, "yuy3", 0x41461) \
    ROW(UYVY_422_32f,                                        0x79765955, "UYvy", 0x4045B) \
    ROW(UYVY_422_32f_709,                                    0x37765955, "UYv7", 0x4047B) \
    ROW(YUYV_422_32f,                                        0x32795559, "YUy2", 0x4145B) \
    ROW(YUYV_422_32f_709,                                    0x33795559, "YUy3", 0x4147B) \
    ROW(V210_422_10u,                                        0x30313276, "v210", 0x40443) \
    ROW(V210_422_10u_709,                                    0x31313276, "v211", 0x40463) \
    ROW(NTSCDV25,                                            0x326E7664, "dvn2", 0x44841) \
    ROW(PALDV25,                                             0x32707664, "dvp2", 0x48841) \
    ROW(NTSCDV50,                                            0x356E7664, "dvn5", 0x5C841) \
    ROW(PALDV50,                                             0x35707664, "dvp5", 0x60841) \
    ROW(NTSC_DV100_720p,                                     0x376E7664, "dvn7", 0x4C861) \
    ROW(PAL_DV100_720p,                                      0x37707664, "dvp7", 0x50861) \
    ROW(NTSC_DV100_1080i,                                    0x316E7664, "dvn1", 0x54861) \
    ROW(PAL_DV100_1080i,                                     0x31707664, "dvp1", 0x58861) \
    ROW(YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601,           0x32697679, "yvi2", 0x64C41) \
    ROW(YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601,           0x32317679, "yv12", 0x68C41) \
    ROW(YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_601_FullRange, 0x66697679, "yvif", 0x64C01) \
    ROW(YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_601_FullRange, 0x66317679, "yv1f", 0x68C01) \
    ROW(YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_709,           0x37697679, "yvi7", 0x64C61) \
    ROW(YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_709,           0x37317679, "yv17", 0x68C61) \
    ROW(YUV_420_MPEG2_FIELD_PICTURE_PLANAR_8u_709_FullRange, 0x46697679, "yviF", 0x64C21) \
    ROW(YUV_420_MPEG2_FRAME_PICTURE_PLANAR_8u_709_FullRange, 0x46317679, "yv1F", 0x68C21) \
    ROW(YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_601,           0x32697659, "Yvi2", 0x6CC41) \
    ROW(YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_601,           0x32317659, "Yv12", 0x70C41) \
    ROW(YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_601_FullRange, 0x66697659, "Yvif", 0x6CC01) \
    ROW(YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_601_FullRange, 0x66317659, "Yv1f", 0x70C01) \
    ROW(YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709,           0x37697659, "Yvi7", 0x6CC61) \
    ROW(YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709,           0x37317659, "Yv17", 0x70C61) \
    ROW(YUV_420_MPEG4_FIELD_PICTURE_PLANAR_8u_709_FullRange, 0x46697659, "YviF", 0x6CC21) \
    ROW(YUV_420_MPEG4_FRAME_PICTURE_PLANAR_8u_709_FullRange, 0x46317659, "Yv1F", 0x70C21)
// clang-format on
