#include "chinesefaces.h"

// Here the desktop's font configuration chooses the faces for Chinese.
void preferChineseFaces()
{
}
