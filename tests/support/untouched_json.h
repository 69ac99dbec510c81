// The JSON of record parts that nothing set, written once for the tests that compare whole
// output lines: the "table_ext" object of a table that no annotation touched, and the members
// of a column from "is_derived" on. Header only, for module tests too.
#pragma once

#include <string>

namespace testsupport {

/// "table_ext" of a table that no annotation touched.
inline const std::string kUntouchedTableExt =
    R"({"any_map_id":"","src_source_system":"","src_toughness":"","src_norm_phone":{"keys":[],"map":{}},)"
    R"("src_stg_sniffer":"","rules":{"keys":[],"map":{}},"AllExtensions":{"keys":[],"map":{}},)"
    R"("out_extract_char_set":"","out_field_delimiter":"","out_omit_audit_columns":false,)"
    R"("out_include_header":false,"out_file_name_incl_job_id":false,"out_log_file_available":false,)"
    R"("out_log_file_format":"","out_folder":"","out_file_mask":"","out_file_extension":"",)"
    R"("out_log_file_extension":"","out_instance_count":0,"OutExportFilter":"","out_sftp_transfer":false,)"
    R"("out_sftp_host_name":"","out_sftp_user":"","out_sftp_private_key":"","out_sftp_remote_dir":"",)"
    R"("out_sftp_temp_dir":"","cdc_src_system_name":"","cdc_owner_schema":"","cdc_source_table":"",)"
    R"("cdc_vd_delta_processing":false,"cdc_vd_delta_source_col":"","cdc_vd_delta_target_col":"",)"
    R"("cdc_replicat":"","cdc_trail_file_path":"","cdc_first_thread":0,"cdc_last_thread":0,)"
    R"("cdc_delete_handler":false})";

/// A column's members from "is_derived" to the end of its object, when nothing set them.
inline const std::string kUntouchedColumnTail =
    R"("is_derived":false,"is_derived_from":"","is_derived_to":"","is_transactiontime":false,)"
    R"("is_validtime":false,"compress":"","character_set":"","case_specific":false,)"
    R"("cdc_src_column":"","cdc_src_data_type":"","cdc_src_precision":0,"rules":{"keys":[],"map":{}}})";

}  // namespace testsupport
