// A library of the suite as the requirement check meets it, in three kinds:
// STANDIN_KIND 1: twelve-line banner of version 1.0; 2: a banner of three lines
// only (version 9); 3: no banner export at all.
#include "shell/exports.h"

#if STANDIN_KIND == 1
extern "C" VORLAN_EXPORT const char* 系统接口_取版本信息() {
  return "模块编号：100\r\n模块名称：Standin\r\n模块版本：1.0\r\n发布日期：2012-01-01\r\n作者姓名：Test\r\n"
         "邮政编码：0\r\n通信地址：0\r\n电话号码：0\r\n传真号码：0\r\n电子信箱：0\r\n主页地址：0\r\n"
         "其它信息：0\r\n\r\n\r\n";
}
#elif STANDIN_KIND == 2
extern "C" VORLAN_EXPORT const char* 系统接口_取版本信息() { return "模块编号：100\r\n模块名称：Short\r\n模块版本：9\r\n"; }
#else
extern "C" VORLAN_EXPORT int standin_without_banner() { return 0; }
#endif
