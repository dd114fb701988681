/*
 * Ties a model row's fields to their JSON keys in one record, built on the first call and shared
 * afterwards.
 */
#include "OrvalinCore/AI/AIModelInfo.h"

const JsonRecord<AIModelInfo>& AIModelInfo::jsonRecord()
{
    static const JsonRecord<AIModelInfo> record = JsonRecord<AIModelInfo>()
        .field("id", &AIModelInfo::id)
        .field("name", &AIModelInfo::name)
        .field("created", &AIModelInfo::created);
    return record;
}
